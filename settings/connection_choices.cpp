/*
 * Builds the list first, then picks the selection in two passes, the later of which overrides the
 * earlier.
 */
#include "settings/connection_choices.h"

#include "settings/settings_store.h"

namespace tallimer {

ConnectionChoices connectionChoices(std::span<const std::wstring> phonebook,
                                    std::wstring_view connectionName) {
    ConnectionChoices choices;
    choices.items = {std::wstring(kMobileChannel), std::wstring(kInternetConnection),
                     std::wstring(kMobileFavorites)};
    if (phonebook.size() <= kMaxPhonebookEntries) {
        for (const std::wstring& entry : phonebook) {
            choices.items.push_back(entry);
            // The first match wins; the first entry after the three fixed items makes four, giving
            // index 3.
            if (choices.selection < 0 && !connectionName.empty() && entry == connectionName) {
                choices.selection = static_cast<int>(choices.items.size()) - 1;
            }
        }
        if (choices.selection < 0) {
            choices.selection = 1;
        }
    }
    // Runs last, and for an unlisted phonebook too, so a fixed name beats an entry of the same
    // name.
    for (int fixed = 0; fixed < 3; ++fixed) {
        if (connectionName == choices.items[static_cast<std::size_t>(fixed)]) {
            choices.selection = fixed;
        }
    }
    return choices;
}

}  // namespace tallimer
