#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "lists/name_value_list.h"

namespace tallimer::tools {

inline constexpr std::wstring_view kAreaCodesFile = L"areacodes.txt";
inline constexpr std::wstring_view kCountryCodesFile = L"countrycodes.txt";
inline constexpr std::wstring_view kCodeFilesMissingText =
    L"Unable to open area code information files";

// The two telephone code lists of the installation folder: area codes with the places they
// serve, and international codes with their countries (name = code, value = place). Read
// afresh for every look-up session and never written.
class CodeLists {
  public:
    // Reads both files of the folder; a missing or unreadable file leaves its list empty.
    void load(const std::filesystem::path& installFolder);

    const NameValueList& areaCodes() const { return areaCodes_; }
    const NameValueList& countryCodes() const { return countryCodes_; }
    // Both lists hold at least one entry; otherwise the look-up has nothing to offer.
    bool usable() const { return areaCodes_.count() > 0 && countryCodes_.count() > 0; }

  private:
    NameValueList areaCodes_;
    NameValueList countryCodes_;
};

// The place (or country) of the code at that index, or nothing outside the list.
std::optional<std::wstring_view> placeOfCode(const NameValueList& codes, int index);
// The index of the first code (in file order) that serves exactly this place, or -1. Several
// codes may serve one place; choosing the place always picks the first of them.
int firstCodeOfPlace(const NameValueList& codes, std::wstring_view place);

}  // namespace tallimer::tools
