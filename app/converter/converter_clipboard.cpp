#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "app/converter/converter_screen.h"
#include "core/number_text.h"
#include "resources/ids.h"

namespace tallimer::app {

namespace res = resources;

namespace {

constexpr int kClipboardAttempts = 5;
constexpr int kClipboardRetryMs = 200;
// The result lines and the value box are read as a 128-character buffer would hold them.
constexpr std::size_t kMaxCopiedChars = 127;

// Closes the clipboard on every way out of a command that opened it.
class ClipboardLease {
  public:
    explicit ClipboardLease(platform::Platform& platform) : platform_(platform) {}
    ClipboardLease(const ClipboardLease&) = delete;
    ClipboardLease& operator=(const ClipboardLease&) = delete;
    ~ClipboardLease() { platform_.closeClipboard(); }

  private:
    platform::Platform& platform_;
};

// Unicode text on the clipboard ends at its first zero character, as the text format does.
std::optional<std::wstring> clipboardTextOf(platform::Platform& platform) {
    std::optional<std::wstring> text = platform.clipboardText();
    if (text) {
        const std::size_t end = text->find(L'\0');
        if (end != std::wstring::npos) {
            text->resize(end);
        }
    }
    return text;
}

}  // namespace

bool ConverterScreen::openClipboardWithRetry() {
    // Another program may hold the clipboard for a moment: try again a little later, but give
    // up silently after a second.
    for (int attempt = 0; attempt < kClipboardAttempts; ++attempt) {
        if (platform_.openClipboard()) {
            return true;
        }
        platform_.sleepMs(kClipboardRetryMs);
    }
    return false;
}

void ConverterScreen::copyToClipboard(const std::optional<std::wstring>& text) {
    if (!openClipboardWithRetry()) {
        return;
    }
    const ClipboardLease lease(platform_);
    // Emptied even when there is nothing to copy.
    platform_.emptyClipboard();
    if (text) {
        platform_.setClipboardText(*text);
    }
}

void ConverterScreen::copyCalculatorDisplay() {
    copyToClipboard(dialog_->text(res::kDisplay));
}

void ConverterScreen::copyResult() {
    // Currency copies the result with VAT.
    copyToClipboard(
        dialog_->text(state_.category() == category::kCurrency ? res::kVatResult : res::kResult,
                      kMaxCopiedChars));
}

void ConverterScreen::copyConversionSummary() {
    copyToClipboard(conversionSummary());
}

void ConverterScreen::copyResultAlone() {
    copyToClipboard(dialog_->text(res::kResult, kMaxCopiedChars));
}

void ConverterScreen::copyResultWithUnit() {
    std::wstring text = dialog_->text(res::kResult, kMaxCopiedChars);
    // Custom shows its target unit as a label in place of the target picker.
    const std::wstring unit = state_.category() == category::kCustom
                                  ? dialog_->text(res::kCustomTarget)
                                  : dialog_->itemText(res::kTargetPicker, state_.target());
    if (!text.empty() && !unit.empty()) {
        text += L' ';
        text += unit;
    }
    copyToClipboard(text);
}

std::optional<std::wstring> ConverterScreen::conversionSummary() const {
    // A unit list without a choice leaves the clipboard empty.
    if (state_.source() < 0 || state_.target() < 0) {
        return std::nullopt;
    }
    const std::wstring& value = state_.valueText();
    std::wstring text = L"Conversion from: ";
    text += dialog_->itemText(res::kSourcePicker, state_.source());
    text += L", value ";
    text += value.substr(0, std::min(value.size(), kMaxCopiedChars));
    text += L"\r\nConversion to: ";
    text += dialog_->itemText(res::kTargetPicker, state_.target());
    text += L", value ";
    text += dialog_->text(res::kResult, kMaxCopiedChars);
    if (state_.category() == category::kCurrency) {
        text += L", with VAT ";
        text += dialog_->text(res::kVatResult, kMaxCopiedChars);
    }
    text += L"\r\n";
    return text;
}

void ConverterScreen::pasteIntoCalculator() {
    if (!openClipboardWithRetry()) {
        return;
    }
    const ClipboardLease lease(platform_);
    const std::optional<std::wstring> text = clipboardTextOf(platform_);
    if (!text) {
        return;
    }
    // Commas stay: "1,234.5" puts 1 into the calculator.
    loadNumberIntoCalculator(*text);
    refreshCalculatorDisplay();
}

void ConverterScreen::pasteIntoValueBox() {
    if (!openClipboardWithRetry()) {
        return;
    }
    const ClipboardLease lease(platform_);
    const std::optional<std::wstring> text = clipboardTextOf(platform_);
    if (!text) {
        return;
    }
    // Only a text that begins with a usable number replaces the value, and then whole: a
    // pasted "12 apples" reads as 12 in the box just as if it had been typed.
    const double value = readNumber(*text);
    if (value != 0.0 && !std::isinf(value)) {
        showValueText(*text);
    }
}

}  // namespace tallimer::app
