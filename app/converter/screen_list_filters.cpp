/*
 * Gives the converter screen's three pickers the filters that run while the user types into an
 * open list. Each filter takes the names from the model at that moment, encodes them and the typed
 * text with encodeText, and leaves the matching to the query functions.
 */
#include "app/converter/screen_list_filters.h"

#include <string>
#include <vector>

#include "query/unit_filter.h"
#include "resources/ids.h"
#include "storage/text_codec.h"

namespace tallimer::app {
namespace {

namespace res = resources;

std::vector<std::string> utf8Names(const std::vector<std::wstring>& names) {
    std::vector<std::string> encoded;
    encoded.reserve(names.size());
    for (const std::wstring& name : names) {
        encoded.push_back(encodeText(name));
    }
    return encoded;
}

}  // namespace

// The filters hold `state` by reference, so it must live for as long as the dialog can call them.
void setScreenListFilters(platform::Dialog& dialog, const ConverterState& state) {
    for (const bool source : {true, false}) {
        // `source` is captured by value, since the loop variable is gone by the time the filter
        // runs.
        dialog.setItemFilter(source ? res::kSourcePicker : res::kTargetPicker,
                             [&state, source](std::wstring_view typed) {
                                 return unitsMatchingFilter(
                                     state.category(), utf8Names(state.listedUnitNames(source)),
                                     encodeText(typed));
                             });
    }
    dialog.setItemFilter(res::kCategoryPicker, [&state](std::wstring_view typed) {
        std::vector<std::wstring> labels;
        for (int position = 0; position < state.offeredCount(); ++position) {
            labels.emplace_back(state.categoryLabel(position));
        }
        return namesMatchingFilter(utf8Names(labels), encodeText(typed));
    });
}

}  // namespace tallimer::app
