#include "settings/settings_paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace tallimer {
namespace {

std::filesystem::path homeFolder(const EnvironmentLookup& environment) {
    if (auto home = environment("HOME"); home && !home->empty()) {
        return *home;
    }
    // No HOME (a service, a stripped environment): ask the password database.
    std::vector<char> buffer(16384);
    struct passwd entry {};
    struct passwd* result = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 &&
        result != nullptr && result->pw_dir != nullptr) {
        return result->pw_dir;
    }
    return ".";
}

// An XDG base folder: the variable when it names an absolute path (the XDG rules say relative
// ones are ignored), else the fallback below the home folder.
std::filesystem::path xdgFolder(const EnvironmentLookup& environment, const char* variable,
                                const char* homeRelativeFallback) {
    if (auto value = environment(variable); value && !value->empty()) {
        std::filesystem::path path(*value);
        if (path.is_absolute()) {
            return path;
        }
    }
    return homeFolder(environment) / homeRelativeFallback;
}

}  // namespace

std::optional<std::string> processEnvironment(const char* name) {
    if (const char* value = std::getenv(name)) {
        return std::string(value);
    }
    return std::nullopt;
}

std::filesystem::path resolveRegistryPath(const std::filesystem::path& explicitPath,
                                          const EnvironmentLookup& environment) {
    if (!explicitPath.empty()) {
        return explicitPath;
    }
    if (auto value = environment("TALLIMER_REGISTRY"); value && !value->empty()) {
        return *value;
    }
    return xdgFolder(environment, "XDG_CONFIG_HOME", ".config") / "tallimer" / "registry.reg";
}

std::filesystem::path defaultDataFolder(const EnvironmentLookup& environment) {
    return xdgFolder(environment, "XDG_DATA_HOME", ".local/share") / "tallimer";
}

std::filesystem::path cacheFolder(const EnvironmentLookup& environment) {
    return xdgFolder(environment, "XDG_CACHE_HOME", ".cache") / "tallimer";
}

}  // namespace tallimer
