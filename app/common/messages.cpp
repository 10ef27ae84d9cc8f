#include "app/common/messages.h"

#include "currency/currency_table.h"
#include "storage/text_codec.h"

namespace tallimer::app {

std::wstring pathText(const std::filesystem::path& path) {
    // The path's bytes as the data files' text is read: never fails, whatever the locale.
    return decodeText(path.native());
}

std::wstring currencyLoadErrorMessage(const std::filesystem::path& folder, int code) {
    const std::filesystem::path file = folder / std::filesystem::path(kCurrencyFileName);
    return L"Error opening currency file " + pathText(file) +
           L".  Currency conversions will not be available.  Error code " + std::to_wstring(code) +
           L".";
}

}  // namespace tallimer::app
