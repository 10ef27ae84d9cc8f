#include "tests/app/editors/editor_test_helpers.h"

#include <gtest/gtest.h>

namespace tallimer::app::testing {

int itemIndex(const platform::Dialog& dialog, int id, std::wstring_view text) {
    for (int i = 0; i < dialog.itemCount(id); ++i) {
        if (dialog.itemText(id, i) == text) {
            return i;
        }
    }
    return -1;
}

void pick(platform::Dialog& dialog, int id, std::wstring_view text) {
    const int index = itemIndex(dialog, id, text);
    ASSERT_GE(index, 0) << "no item " << std::string(text.begin(), text.end());
    ASSERT_TRUE(dialog.userSelect(id, index));
}

std::wstring newMessages(platform::MemoryPlatform& platform) {
    std::wstring lines;
    for (const platform::MessageRecord& box : platform.takeNewMessages()) {
        lines += box.caption + L"|" + box.text + L"\n";
    }
    return lines;
}

}  // namespace tallimer::app::testing
