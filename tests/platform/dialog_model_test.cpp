/*
 * Drives the dialog model in the two ways it can be changed: by the program, through calls such as
 * select, and by the user, through calls whose names begin with user. User actions are first held
 * against the state of the dialog and the control and return false when refused; accepted ones
 * change the control and tell the handler. Selecting and checking by program tell it nothing,
 * while a text change does. The fixture records what the handler receives, so tests can check both
 * the new state and the exact events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dialog.h"

namespace tallimer::platform {
namespace {

namespace style = resources::style;
using resources::ControlTemplate;

constexpr int kEdit = 10;
constexpr int kList = 11;
constexpr int kSortedList = 12;
constexpr int kDropDown = 13;
constexpr int kTab = 14;
constexpr int kRadioA = 20;
constexpr int kRadioB = 21;
constexpr int kRadioC = 22;
constexpr int kCheck = 23;
constexpr int kRadioD = 24;
constexpr int kRadioE = 25;
constexpr int kHiddenButton = 30;
constexpr int kDisabledButton = 31;
constexpr int kNumberEdit = 32;
constexpr int kReadOnlyEdit = 33;
constexpr int kDate = 34;

// The order matters for the radio buttons: A, B and C stand next to one another and form one
// group, and the check box after them separates D and E into another. Moving a row here can change
// which buttons clear each other.
const ControlTemplate kControls[] = {
    {kEdit, ControlKind::Edit, L"start", {0, 0, 50, 20}},
    {kList, ControlKind::ListBox, L"", {0, 20, 50, 50}, style::kNotify},
    {kSortedList, ControlKind::DropDownList, L"", {0, 70, 50, 90}, style::kSorted},
    {kDropDown, ControlKind::DropDownList, L"", {0, 90, 50, 90}},
    {kTab, ControlKind::Tab, L"", {0, 0, 240, 20}},
    {kRadioA, ControlKind::RadioButton, L"A", {}},
    {kRadioB, ControlKind::RadioButton, L"B", {}},
    {kRadioC, ControlKind::RadioButton, L"C", {}},
    {kCheck, ControlKind::CheckBox, L"check", {}},
    {kRadioD, ControlKind::RadioButton, L"D", {}},
    {kRadioE, ControlKind::RadioButton, L"E", {}},
    {kHiddenButton, ControlKind::PushButton, L"hidden", {}, style::kHidden},
    {kDisabledButton, ControlKind::PushButton, L"off", {}, style::kDisabled},
    {kNumberEdit, ControlKind::Edit, L"", {}, style::kNumber},
    {kReadOnlyEdit, ControlKind::Edit, L"", {}, style::kReadOnly | style::kNumber},
    {kDate, ControlKind::DatePicker, L"", {}},
};
const resources::DialogTemplate kTemplate{900, L"Model", {0, 0, 240, 320}, kControls};

struct Event {
    int id;
    int code;  // command code, or -1 - Notification for notifications
    friend bool operator==(const Event&, const Event&) = default;
};

// Keeps the events in order of arrival, so comparing the vector checks their number and sequence
// as well as their contents. Tests clear it when they want to look at a later step alone.
class RecordingHandler : public DialogHandler {
  public:
    void onCommand(Dialog&, int id, int code) override { events.push_back({id, code}); }
    void onNotify(Dialog&, int id, Notification what) override {
        // Taking one more off keeps a notification whose value is 0 from being recorded as 0: it
        // becomes -1, and a value of 2 becomes -3.
        events.push_back({id, -1 - static_cast<int>(what)});
    }
    std::vector<Event> events;
};

class DialogModelTest : public ::testing::Test {
  protected:
    // Declared before the dialog, which is given its address, so it is built first and destroyed
    // last.
    RecordingHandler handler;
    Dialog dialog{kTemplate, &handler, nullptr};
};

std::vector<std::wstring> itemsOf(const Dialog& dialog, int id) {
    std::vector<std::wstring> texts;
    for (int i = 0; i < dialog.itemCount(id); ++i) {
        texts.push_back(dialog.itemText(id, i));
    }
    return texts;
}

TEST_F(DialogModelTest, SortedListInsertsIgnoringCaseAndItemDataTravelsWithItsItem) {
    dialog.addItem(kSortedList, L"pear", 3);
    dialog.addItem(kSortedList, L"Apple", 1);
    dialog.addItem(kSortedList, L"banana", 2);
    dialog.addItem(kSortedList, L"apple", 4);                    // case only breaks the tie
    // The new text goes behind the equal Apple at 0 and before apple, because a capital comes
    // first when only case differs. That makes its index 1 and moves the three items after it down
    // by one.
    const int index = dialog.addItem(kSortedList, L"Apple", 5);  // equal texts: arrival order

    EXPECT_EQ(index, 1);
    EXPECT_EQ(itemsOf(dialog, kSortedList),
              (std::vector<std::wstring>{L"Apple", L"Apple", L"apple", L"banana", L"pear"}));
    // The numbers given with the items show which Apple is which: 1 arrived before 5. The 3 of
    // pear has moved from index 0 to index 4 with its item.
    EXPECT_EQ(dialog.itemData(kSortedList, 0), 1);
    EXPECT_EQ(dialog.itemData(kSortedList, 1), 5);
    EXPECT_EQ(dialog.itemData(kSortedList, 2), 4);
    EXPECT_EQ(dialog.itemData(kSortedList, 4), 3);

    // An unsorted list keeps the order of arrival.
    dialog.addItem(kDropDown, L"pear");
    dialog.addItem(kDropDown, L"Apple");
    EXPECT_EQ(itemsOf(dialog, kDropDown), (std::vector<std::wstring>{L"pear", L"Apple"}));
}

TEST_F(DialogModelTest, SortedListPutsAccentedNamesAmongTheirBaseLettersAndTypingStillFindsThem) {
    const std::vector<std::wstring_view> countries = {
        L"Zambia",  L"\u00C5land Islands", L"Czechia", L"C\u00F4te d'Ivoire", L"Croatia",
        L"Rwanda",  L"R\u00E9union",       L"Tuvalu",  L"T\u00FCrkiye",       L"Albania",
        L"\u00E9cu"};
    const std::vector<std::wstring> expected = {L"\u00C5land Islands",
                                                L"Albania",
                                                L"C\u00F4te d'Ivoire",
                                                L"Croatia",
                                                L"Czechia",
                                                L"\u00E9cu",
                                                L"R\u00E9union",
                                                L"Rwanda",
                                                L"T\u00FCrkiye",
                                                L"Tuvalu",
                                                L"Zambia"};
    // The names are added one at a time here and all at once below; both ways must give the same
    // order.
    for (std::wstring_view country : countries) {
        dialog.addItem(kSortedList, country);
    }
    EXPECT_EQ(itemsOf(dialog, kSortedList), expected);
    Dialog atOnce{kTemplate, nullptr, nullptr};
    atOnce.addItems(kSortedList, countries);
    EXPECT_EQ(itemsOf(atOnce, kSortedList), expected);

    // Typing selects by the text's beginning, ignoring case, from the item after the current.
    dialog.select(kSortedList, 0);
    EXPECT_EQ(dialog.selectByPrefix(kSortedList, L"c"), 2);
    EXPECT_EQ(dialog.selectByPrefix(kSortedList, L"c"), 3);
    EXPECT_EQ(dialog.selectByPrefix(kSortedList, L"r\u00E9"), 6);
    EXPECT_EQ(dialog.selectByPrefix(kSortedList, L"\u00C5"), 0);
}

TEST_F(DialogModelTest, ManyItemsAtOnceLandWhereOneByOneWouldPutThem) {
    const std::vector<std::wstring_view> batch = {L"pear", L"Apple", L"banana", L"APPLE", L"fig"};
    dialog.addItem(kSortedList, L"apple");
    dialog.addItem(kSortedList, L"cherry");
    // Cherry is item 1 now. The batch puts APPLE, Apple and banana before it, so the selection has
    // to move to index 4 to stay on the same text.
    dialog.select(kSortedList, 1);
    dialog.addItems(kSortedList, batch);
    EXPECT_EQ(itemsOf(dialog, kSortedList),
              (std::vector<std::wstring>{L"APPLE", L"Apple", L"apple", L"banana", L"cherry", L"fig",
                                         L"pear"}));
    EXPECT_EQ(dialog.text(kSortedList), L"cherry");  // the selection stays on its item

    // The drop-down without the sorted style is compared too, so adding at once must also keep the
    // order of arrival.
    Dialog oneByOne{kTemplate, nullptr, nullptr};
    for (std::wstring_view text : batch) {
        oneByOne.addItem(kSortedList, text);
        oneByOne.addItem(kDropDown, text);
    }
    Dialog atOnce{kTemplate, nullptr, nullptr};
    atOnce.addItems(kSortedList, batch);
    atOnce.addItems(kDropDown, batch);
    EXPECT_EQ(itemsOf(atOnce, kSortedList), itemsOf(oneByOne, kSortedList));
    EXPECT_EQ(itemsOf(atOnce, kDropDown), itemsOf(oneByOne, kDropDown));
}

TEST_F(DialogModelTest, DatePickersHoldRealDatesFrom1601To9999) {
    // A leap day with a time shows that the picker keeps the hours, minutes and seconds as well as
    // the date.
    const DateTime leapDay{2024, 2, 29, 13, 45, 10};
    EXPECT_TRUE(dialog.userSetDate(kDate, leapDay));
    EXPECT_EQ(dialog.date(kDate), leapDay);
    EXPECT_EQ(handler.events,
              (std::vector<Event>{{kDate, -1 - static_cast<int>(Notification::DateChange)}}));
    // In turn: a year before and one after the range, 29 February in a year without one, 31 April,
    // a thirteenth month and the hour 24.
    for (const DateTime& refused :
         {DateTime{1600, 12, 31}, DateTime{10000, 1, 1}, DateTime{2023, 2, 29},
          DateTime{2023, 4, 31}, DateTime{2023, 13, 1}, DateTime{2023, 1, 1, 24, 0, 0}}) {
        EXPECT_FALSE(dialog.userSetDate(kDate, refused)) << refused.year << "-" << refused.month;
    }
    EXPECT_TRUE(dialog.userSetDate(kDate, DateTime{1601, 1, 1}));
    EXPECT_TRUE(dialog.userSetDate(kDate, DateTime{9999, 12, 31, 23, 59, 59}));
    // One event for each of the three accepted dates; the six refused ones must not be reported.
    EXPECT_EQ(handler.events.size(), 3u);
}

TEST_F(DialogModelTest, SelectionFollowsItsItemWhenItemsMove) {
    dialog.addItem(kDropDown, L"a");
    dialog.addItem(kDropDown, L"b");
    dialog.select(kDropDown, 1);
    // The new item goes in before the selected b, so the selection moves from 1 to 2. Deleting b
    // itself leaves nothing selected and does not pass the selection to a neighbour.
    dialog.insertItem(kDropDown, 0, L"z");
    EXPECT_EQ(dialog.selection(kDropDown), 2);
    dialog.deleteItem(kDropDown, 2);
    EXPECT_EQ(dialog.selection(kDropDown), -1);
    dialog.select(kDropDown, 7);  // out of range means none
    EXPECT_EQ(dialog.selection(kDropDown), -1);
    EXPECT_EQ(dialog.text(kDropDown), L"");
}

TEST_F(DialogModelTest, SelectByPrefixSearchesAfterTheCurrentItemAndWraps) {
    // Euro at 0 and eurodollar at 2 share the beginning eu, with another item between them, so the
    // searches below must skip Yen and ignore case.
    for (const wchar_t* text : {L"Euro", L"Yen", L"eurodollar", L"Pound"}) {
        dialog.addItem(kDropDown, text);
    }
    EXPECT_EQ(dialog.selectByPrefix(kDropDown, L"EU"), 0);  // nothing selected: from the top
    EXPECT_EQ(dialog.selectByPrefix(kDropDown, L"eu"), 2);  // next match after the current one
    EXPECT_EQ(dialog.selectByPrefix(kDropDown, L"eu"), 0);  // wraps round
    EXPECT_EQ(dialog.selectByPrefix(kDropDown, L"Yen"), 1);
    EXPECT_EQ(dialog.selectByPrefix(kDropDown, L"Yen"), 1);  // the only match finds itself again
    EXPECT_EQ(dialog.selectByPrefix(kDropDown, L"Franc"), -1);
    EXPECT_EQ(dialog.selection(kDropDown), 1);  // a miss keeps the selection
    EXPECT_TRUE(handler.events.empty());        // selecting by program sends nothing
}

TEST_F(DialogModelTest, EditReportsEveryTextChangeButSelectionsByProgramAreSilent) {
    // A text change is reported even when the program makes it. A handler that sets an edit's text
    // from its own change event would therefore be called again.
    dialog.setText(kEdit, L"12");
    EXPECT_EQ(handler.events, (std::vector<Event>{{kEdit, notify::kEditChange}}));

    handler.events.clear();
    dialog.addItem(kDropDown, L"x");
    dialog.select(kDropDown, 0);
    dialog.addItem(kTab, L"Area");
    dialog.select(kTab, 0);
    dialog.setChecked(kCheck, true);
    EXPECT_TRUE(handler.events.empty());

    EXPECT_TRUE(dialog.userType(kEdit, L"7"));
    // Item 0 is already selected by the program above, and the user's choice of it is still
    // reported. The event tells of the action, not of a changed index.
    EXPECT_TRUE(dialog.userSelect(kDropDown, 0));
    EXPECT_TRUE(dialog.userSelect(kTab, 0));
    EXPECT_EQ(
        handler.events,
        (std::vector<Event>{{kEdit, notify::kEditChange},
                            {kDropDown, notify::kSelectionChange},
                            {kTab, -1 - static_cast<int>(Notification::TabSelectionChange)}}));
    EXPECT_EQ(dialog.text(kEdit), L"7");
}

TEST_F(DialogModelTest, RadioButtonsClearTheirOwnGroupOnly) {
    // D is checked by program before the clicks on A and C, so it can show that clicking in one
    // group leaves the other alone. Only the click on E, in its own group, clears it.
    dialog.setChecked(kRadioD, true);
    EXPECT_TRUE(dialog.userClick(kRadioA));
    EXPECT_TRUE(dialog.userClick(kRadioC));
    EXPECT_FALSE(dialog.isChecked(kRadioA));
    EXPECT_TRUE(dialog.isChecked(kRadioC));
    EXPECT_TRUE(dialog.isChecked(kRadioD));  // separated by the check box: another group
    EXPECT_TRUE(dialog.userClick(kRadioE));
    EXPECT_FALSE(dialog.isChecked(kRadioD));
    EXPECT_TRUE(dialog.isChecked(kRadioC));

    EXPECT_TRUE(dialog.userClick(kCheck));
    EXPECT_TRUE(dialog.isChecked(kCheck));
    EXPECT_TRUE(dialog.userClick(kCheck));
    EXPECT_FALSE(dialog.isChecked(kCheck));
    // The clicks are on A, C and E and twice on the check box. Checking D by program adds no
    // event.
    EXPECT_EQ(handler.events.size(), 5u);  // every click is reported
}

TEST_F(DialogModelTest, ListBoxReportsOnlyWithTheNotifyStyle) {
    dialog.addItem(kList, L"one");
    dialog.addItem(kList, L"two");
    EXPECT_TRUE(dialog.userSelect(kList, 1));
    // A list box lets the user clear its selection. The index -1 is accepted there and reported
    // with a code of its own, not as a selection change.
    EXPECT_TRUE(dialog.userSelect(kList, -1));
    EXPECT_EQ(handler.events, (std::vector<Event>{{kList, notify::kSelectionChange},
                                                  {kList, notify::kSelectionCancel}}));
    // A drop-down cannot be emptied by the user, and no list takes an index past its end.
    dialog.addItem(kDropDown, L"x");
    EXPECT_FALSE(dialog.userSelect(kDropDown, -1));
    EXPECT_FALSE(dialog.userSelect(kDropDown, 1));
}

TEST_F(DialogModelTest, UserActionsThatTheControlCannotTakeChangeNothing) {
    EXPECT_FALSE(dialog.userClick(kHiddenButton));
    EXPECT_FALSE(dialog.userClick(kDisabledButton));
    EXPECT_FALSE(dialog.userClick(999));
    EXPECT_FALSE(dialog.userType(kList, L"x"));
    // The text is refused as a whole: one letter is enough, and the digits before it are not typed
    // either. The event list at the end has one entry for this edit, from the accepted 12.
    EXPECT_FALSE(dialog.userType(kNumberEdit, L"12a"));
    EXPECT_TRUE(dialog.userType(kNumberEdit, L"12"));
    // The edit itself is visible and enabled and would take the text, so this refusal comes from
    // the state of the dialog alone.
    dialog.setEnabled(false);
    EXPECT_FALSE(dialog.userType(kEdit, L"1"));
    EXPECT_EQ(handler.events, (std::vector<Event>{{kNumberEdit, notify::kEditChange}}));
}

TEST_F(DialogModelTest, RefusalsNameTheFirstRuleTheActionBreaks) {
    dialog.addItem(kDropDown, L"x");
    dialog.addItem(kList, L"one");
    struct Case {
        UserRefusal got;
        UserRefusal expected;
    };
    // The refusals are worked out while this array is being filled, with the dialog still enabled
    // and open. The changes of state further down must stay after it. The spin on a hidden button
    // gives WrongKind and the click on it Hidden, so the kind is checked before the visibility.
    // The tab has no items yet, so even index 0 is refused.
    const Case cases[] = {
        {dialog.userRefusal(UserAction::Click, 999), UserRefusal::NoControl},
        {dialog.userRefusal(UserAction::Click, kEdit), UserRefusal::WrongKind},
        {dialog.userRefusal(UserAction::Spin, kHiddenButton), UserRefusal::WrongKind},
        {dialog.userRefusal(UserAction::Click, kHiddenButton), UserRefusal::Hidden},
        {dialog.userRefusal(UserAction::Click, kDisabledButton), UserRefusal::ControlDisabled},
        {dialog.userRefusal(UserAction::Click, kCheck), UserRefusal::None},
        {dialog.userRefusal(UserAction::SetDate, kEdit), UserRefusal::WrongKind},
        // Read-only wins over digits-only; the kind is checked before either.
        {dialog.typeRefusal(kReadOnlyEdit, L"1a"), UserRefusal::ReadOnly},
        {dialog.typeRefusal(kNumberEdit, L"1a"), UserRefusal::DigitsOnly},
        {dialog.typeRefusal(kNumberEdit, L"19"), UserRefusal::None},
        {dialog.typeRefusal(kList, L"1a"), UserRefusal::WrongKind},
        {dialog.selectRefusal(kDropDown, 1), UserRefusal::NoSuchItem},
        {dialog.selectRefusal(kDropDown, -1), UserRefusal::NoSuchItem},
        {dialog.selectRefusal(kList, -1), UserRefusal::None},
        {dialog.selectRefusal(kTab, 0), UserRefusal::NoSuchItem},
        {dialog.dateRefusal(kDate, DateTime{2023, 2, 29}), UserRefusal::OutsideCalendar},
        {dialog.dateRefusal(kEdit, DateTime{1600, 1, 1}), UserRefusal::WrongKind},
        {dialog.dateRefusal(kDate, DateTime{2024, 2, 29}), UserRefusal::None},
        {dialog.commandRefusal(), UserRefusal::None},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
    }
    // The dialog's own state comes before any control's, and its actions follow the refusals.
    dialog.setEnabled(false);
    // No control has the id 999, and still the answer is DialogDisabled and not NoControl, because
    // the dialog is looked at first.
    EXPECT_EQ(dialog.userRefusal(UserAction::Click, 999), UserRefusal::DialogDisabled);
    EXPECT_EQ(dialog.commandRefusal(), UserRefusal::DialogDisabled);
    // Enabled again so that the answers below can only come from the dialog having ended.
    dialog.setEnabled(true);
    dialog.end(1);
    EXPECT_EQ(dialog.typeRefusal(kEdit, L"1"), UserRefusal::DialogEnded);
    EXPECT_FALSE(dialog.userType(kEdit, L"1"));
    dialog.userCommand(5);
    // Nothing has reached the handler in the whole test: asking for a refusal sends no event, and
    // neither does a command or typing after the end.
    EXPECT_TRUE(handler.events.empty());
}

}  // namespace
}  // namespace tallimer::platform
