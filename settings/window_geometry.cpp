/*
 * Keeps a window's place as five numbers under one registry key and makes a stored place usable on
 * the present screens. Loading reads the registry file and picks the numbers out; saving reads the
 * file again, sets only these five and writes it back. What is read is checked only for presence
 * and a positive size, so a place may still lie off every screen until fitToScreens has moved it.
 */
#include "settings/window_geometry.h"

#include <algorithm>
#include <cstdint>

namespace tallimer {
namespace {

constexpr std::wstring_view kLeft = L"Left";
constexpr std::wstring_view kTop = L"Top";
constexpr std::wstring_view kWidth = L"Width";
constexpr std::wstring_view kHeight = L"Height";
constexpr std::wstring_view kMaximized = L"Maximized";

// Registry numbers are 32-bit; a position left of or above the first screen is negative.
int asSigned(std::uint32_t value) {
    // The step through 32 bits turns the top bit into the sign: 4294967196 reads back as -100,
    // undoing the cast in writeWindowGeometry.
    return static_cast<int>(static_cast<std::int32_t>(value));
}

long long overlap(const WindowGeometry& window, const ScreenArea& screen) {
    const long long left = std::max<long long>(window.x, screen.x);
    const long long top = std::max<long long>(window.y, screen.y);
    // Widened before the addition, since a stored x near the int limit plus a width would overflow
    // an int.
    const long long right = std::min<long long>(static_cast<long long>(window.x) + window.width,
                                                static_cast<long long>(screen.x) + screen.width);
    const long long bottom = std::min<long long>(static_cast<long long>(window.y) + window.height,
                                                 static_cast<long long>(screen.y) + screen.height);
    // Both extents are tested because two negative ones would multiply to a positive area.
    return right > left && bottom > top ? (right - left) * (bottom - top) : 0;
}

// `value` within [low, high], the low end winning when the range is empty.
int clampTo(long long value, long long low, long long high) {
    // The max comes last, which lets low win: clampTo(50, 0, -20) first gives -20, then 0.
    return static_cast<int>(std::max(low, std::min(value, high)));
}

}  // namespace

std::optional<WindowGeometry> readWindowGeometry(const RegistryFile& registry) {
    const auto left = registry.number(kWindowKey, kLeft);
    const auto top = registry.number(kWindowKey, kTop);
    const auto width = registry.number(kWindowKey, kWidth);
    const auto height = registry.number(kWindowKey, kHeight);
    // One missing number discards the whole place, and a size with its top bit set counts as
    // negative here.
    if (!left || !top || !width || !height || asSigned(*width) <= 0 || asSigned(*height) <= 0) {
        return std::nullopt;
    }
    WindowGeometry geometry{asSigned(*left), asSigned(*top), asSigned(*width), asSigned(*height),
                            false};
    // A missing maximized state does not discard the place; it counts as not maximized.
    geometry.maximized = registry.number(kWindowKey, kMaximized).value_or(0) != 0;
    return geometry;
}

void writeWindowGeometry(RegistryFile& registry, const WindowGeometry& geometry) {
    registry.setNumber(kWindowKey, kLeft, static_cast<std::uint32_t>(geometry.x));
    registry.setNumber(kWindowKey, kTop, static_cast<std::uint32_t>(geometry.y));
    registry.setNumber(kWindowKey, kWidth, static_cast<std::uint32_t>(geometry.width));
    registry.setNumber(kWindowKey, kHeight, static_cast<std::uint32_t>(geometry.height));
    registry.setNumber(kWindowKey, kMaximized, geometry.maximized ? 1u : 0u);
}

std::optional<WindowGeometry> loadWindowGeometry(const std::filesystem::path& registryFile) {
    RegistryFile registry;
    if (!registry.load(registryFile)) {
        return std::nullopt;
    }
    return readWindowGeometry(registry);
}

FileResult saveWindowGeometry(const std::filesystem::path& registryFile,
                              const WindowGeometry& geometry) {
    // Read afresh: the settings were saved into the same file a moment ago.
    RegistryFile registry;
    (void)registry.load(registryFile);  // what it found decides below
    if (!registry.writable()) {
        return FileResult::failure(kResultRefused, registryFile);
    }
    writeWindowGeometry(registry, geometry);
    return registry.save(registryFile);
}

std::optional<WindowGeometry> fitToScreens(const WindowGeometry& stored,
                                           std::span<const ScreenArea> screens, int minimumWidth,
                                           int minimumHeight) {
    const ScreenArea* best = nullptr;
    // Below zero, so that a first screen sharing nothing (0) is still chosen; the strict
    // comparison then keeps the earlier screen on a tie.
    long long bestOverlap = -1;
    for (const ScreenArea& screen : screens) {
        if (screen.width <= 0 || screen.height <= 0) {
            continue;
        }
        const long long shared = overlap(stored, screen);
        if (shared > bestOverlap) {
            bestOverlap = shared;
            best = &screen;
        }
    }
    if (best == nullptr) {
        return std::nullopt;
    }
    const ScreenArea& screen = *best;
    WindowGeometry fitted = stored;
    // The minimum is itself capped by the screen: a minimum of 800 on a screen 640 wide gives 640.
    fitted.width = clampTo(stored.width, std::min(minimumWidth, screen.width), screen.width);
    fitted.height = clampTo(stored.height, std::min(minimumHeight, screen.height), screen.height);
    // Needs the fitted width, so it follows the sizing: x 1800 with width 400 on a screen from 0
    // to 1920 becomes 1520.
    fitted.x =
        clampTo(stored.x, screen.x, static_cast<long long>(screen.x) + screen.width - fitted.width);
    fitted.y = clampTo(stored.y, screen.y,
                       static_cast<long long>(screen.y) + screen.height - fitted.height);
    return fitted;
}

}  // namespace tallimer
