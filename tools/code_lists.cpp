#include "tools/code_lists.h"

namespace tallimer::tools {

void CodeLists::load(const std::filesystem::path& installFolder) {
    areaCodes_.load(installFolder / std::filesystem::path(kAreaCodesFile));
    countryCodes_.load(installFolder / std::filesystem::path(kCountryCodesFile));
}

std::optional<std::wstring_view> placeOfCode(const NameValueList& codes, int index) {
    return codes.valueAt(index);
}

int firstCodeOfPlace(const NameValueList& codes, std::wstring_view place) {
    return codes.indexOfValue(place);
}

}  // namespace tallimer::tools
