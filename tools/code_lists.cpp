#include "tools/code_lists.h"

namespace tallimer::tools {

void CodeLists::load(const std::filesystem::path& installFolder) {
    // A list that cannot be read stays empty; the dialog shows what is there.
    (void)areaCodes_.load(installFolder / std::filesystem::path(kAreaCodesFile));
    (void)countryCodes_.load(installFolder / std::filesystem::path(kCountryCodesFile));
}

std::optional<std::wstring_view> placeOfCode(const NameValueList& codes, int index) {
    return codes.valueAt(index);
}

int firstCodeOfPlace(const NameValueList& codes, std::wstring_view place) {
    return codes.indexOfValue(place);
}

}  // namespace tallimer::tools
