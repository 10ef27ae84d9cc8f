#include "app/converter/screen_list_filters.h"

#include <string>
#include <vector>

#include "query/unit_filter.h"
#include "resources/ids.h"
#include "storage/text_codec.h"

namespace tallimer::app {
namespace {

namespace res = resources;

std::vector<std::string> itemNames(const platform::Dialog& dialog, int id) {
    std::vector<std::string> names;
    const int count = dialog.itemCount(id);
    names.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        names.push_back(encodeText(dialog.itemText(id, i)));
    }
    return names;
}

}  // namespace

void setScreenListFilters(platform::Dialog& dialog, const ConverterState& state) {
    for (const int picker : {res::kSourcePicker, res::kTargetPicker}) {
        dialog.setItemFilter(picker, [&dialog, &state, picker](std::wstring_view typed) {
            return unitsMatchingFilter(state.category(), itemNames(dialog, picker),
                                       encodeText(typed));
        });
    }
    dialog.setItemFilter(res::kCategoryPicker, [&dialog](std::wstring_view typed) {
        return namesMatchingFilter(itemNames(dialog, res::kCategoryPicker), encodeText(typed));
    });
}

}  // namespace tallimer::app
