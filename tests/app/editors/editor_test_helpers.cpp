/*
 * Supplies the shared steps of the editor tests: finding and choosing list items by their text,
 * turning recorded message boxes into comparable text, and driving the value box through input it
 * has to refuse. The helpers act on the dialog as a user would and then read the messages from the
 * platform. Reading takes the messages away, so a test that wants to check earlier boxes has to do
 * so before it calls a helper that drains them.
 */
#include "tests/app/editors/editor_test_helpers.h"

#include <gtest/gtest.h>

#include "core/number_text.h"
#include "resources/ids.h"

namespace tallimer::app::testing {

int itemIndex(const platform::Dialog& dialog, int id, std::wstring_view text) {
    for (int i = 0; i < dialog.itemCount(id); ++i) {
        if (dialog.itemText(id, i) == text) {
            return i;
        }
    }
    return -1;
}

// A failed ASSERT leaves this function but not the calling test, which goes on with the old
// selection.
void pick(platform::Dialog& dialog, int id, std::wstring_view text) {
    const int index = itemIndex(dialog, id, text);
    // The copy narrows each wide character to a char, which suits the ASCII item names in use and
    // affects only the failure text.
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

void backOnTheConverterWithoutMessages(platform::MemoryPlatform& platform,
                                       platform::Dialog& dialog) {
    EXPECT_EQ(dialog.templateId(), resources::kDlgConverter);
    EXPECT_EQ(newMessages(platform), L"");
}

void expectEveryUnstorableValueRefused(platform::MemoryPlatform& platform,
                                       platform::Dialog& dialog) {
    constexpr std::wstring_view kNotANumber = L"Please enter a number.";
    constexpr std::wstring_view kNotPositive = L"Please enter a number greater than 0.";
    constexpr std::wstring_view kOutOfRange =
        L"This number is too large or too small to be stored.  Please enter a different number.";
    // The sign is judged before the range, so "-1e999" is not positive rather than too large.
    // "0x10" gets the answer given for 0, not for text. "1e-320" is above 0 but below the smallest
    // normal double, about 2.2e-308, so it counts as out of range.
    const std::pair<const wchar_t*, std::wstring_view> refusals[] = {
        {L"abc", kNotANumber},   {L"", kNotANumber},        {L"nan", kNotANumber},
        {L"inf", kNotANumber},   {L"0", kNotPositive},      {L"0.0", kNotPositive},
        {L"-0", kNotPositive},   {L"-1", kNotPositive},     {L"-5", kNotPositive},
        {L"0x10", kNotPositive}, {L"-1e999", kNotPositive}, {L"1e400", kOutOfRange},
        {L"1e999", kOutOfRange}, {L"1e-320", kOutOfRange},
    };
    for (const auto& [typed, message] : refusals) {
        ASSERT_TRUE(dialog.userType(resources::kEditorValueBox, typed));
        ASSERT_TRUE(dialog.userClick(resources::kEditorApply));
        const std::vector<platform::MessageRecord> boxes = platform.takeNewMessages();
        // This has to stop the function on a wrong count, because the lines below index boxes[0].
        ASSERT_EQ(boxes.size(), 1u) << narrowAscii(typed);
        EXPECT_EQ(boxes[0].text, message) << narrowAscii(typed);
        EXPECT_EQ(boxes[0].caption, L"TLM");
        EXPECT_EQ(boxes[0].icon, platform::MessageIcon::Exclamation);
        EXPECT_TRUE(dialog.isEnabled(resources::kEditorApply));  // still entering
        EXPECT_EQ(dialog.text(resources::kEditorValueBox), typed);
    }
}

}  // namespace tallimer::app::testing
