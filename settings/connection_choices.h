#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tallimer {

// The connections the update can use besides the phonebook's dial-up entries, in list order.
inline constexpr std::wstring_view kMobileChannel = L"Mobile Channel";
inline constexpr std::wstring_view kMobileFavorites = L"Mobile Favorites";
// The phonebook is read with room for this many entries; a longer one lists none of them.
inline constexpr std::size_t kMaxPhonebookEntries = 10;

// The connection drop-down of Currency Update Settings: its items and the one selected (-1:
// none).
struct ConnectionChoices {
    std::vector<std::wstring> items;
    int selection = -1;
};

// "Mobile Channel", "Internet Connection", "Mobile Favorites", then the phonebook's entries
// in their order (none when there are more than ten). Selected: the entry named
// `connectionName`, else "Internet Connection" when the entries were listed; a stored name of
// one of the three fixed connections selects that one in any case.
ConnectionChoices connectionChoices(std::span<const std::wstring> phonebook,
                                    std::wstring_view connectionName);

}  // namespace tallimer
