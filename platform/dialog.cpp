/*
 * Keeps the state of one dialog's controls and applies both the program's changes and the user's
 * actions to it. Controls are looked up by id; a setter writes the new state and then tells the
 * observer, if there is one, through changed or dialogChanged. The user's actions first pass the
 * matching refusal check, and what they cause is sent to the handler in the same call, so a
 * handler runs before the action returns. Setters ignore an unknown id, and getters answer it with
 * an empty, zero, false or -1 value.
 */
#include "platform/dialog.h"

#include <algorithm>
#include <cwctype>
#include <utility>

#include "core/reading_order.h"

namespace tallimer::platform {
namespace {

bool isListKind(ControlKind kind) {
    return kind == ControlKind::DropDownList || kind == ControlKind::ListBox ||
           kind == ControlKind::Tab;
}

// A template so that it takes whatever textView returns as well as a plain view; the type needs
// only size() and indexing. An empty prefix matches every text.
template <typename Text>
bool startsWithIgnoringCase(const Text& text, std::wstring_view prefix) {
    // Without this test the loop would read past the end of a text shorter than the prefix.
    if (prefix.size() > text.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::towlower(static_cast<wint_t>(text[i])) !=
            std::towlower(static_cast<wint_t>(prefix[i]))) {
            return false;
        }
    }
    return true;
}

// The kinds of control that take each of the user's actions.
bool takesAction(ControlKind kind, UserAction action) {
    switch (action) {
        case UserAction::Click:
            return kind == ControlKind::PushButton || kind == ControlKind::ImageButton ||
                   kind == ControlKind::CheckBox || kind == ControlKind::RadioButton;
        case UserAction::Select:
            return isListKind(kind);
        case UserAction::Type:
            return kind == ControlKind::Edit;
        case UserAction::SetDate:
            return kind == ControlKind::DatePicker;
        case UserAction::Spin:
            return kind == ControlKind::Spinner;
    }
    return false;
}

}  // namespace

Dialog::Dialog(const resources::DialogTemplate& tmpl, DialogHandler* handler, Dialog* parent)
    : templateId_(tmpl.id),
      caption_(tmpl.caption),
      rect_(tmpl.rect),
      handler_(handler),
      parent_(parent) {
    // Only the constructor adds to controls_, so a pointer returned by find stays valid for the
    // life of the dialog. Adding controls later would break code that holds such a pointer across
    // a handler call, as userSpin does.
    controls_.reserve(tmpl.controls.size());
    int group = 0;
    bool previousWasRadio = false;
    for (const resources::ControlTemplate& source : tmpl.controls) {
        Control control;
        control.id = source.id;
        control.kind = source.kind;
        control.styles = source.styles;
        control.text = std::wstring(source.text);
        control.rect = source.rect;
        control.templateRect = source.rect;
        // The style bits give only the starting state. show and enable later change these flags
        // and leave styles alone, so ask the flags, not the styles, whether a control is visible
        // or enabled now.
        control.visible = (source.styles & resources::style::kHidden) == 0;
        control.enabled = (source.styles & resources::style::kDisabled) == 0;
        control.bitmap = source.bitmap;
        const bool isRadio = source.kind == ControlKind::RadioButton;
        // Radio buttons that follow one another directly form a group, and any other control
        // between them starts a new one. Radio, radio, label, radio get the groups 1, 1, 0, 2.
        if (isRadio && !previousWasRadio) {
            ++group;
        }
        control.group = isRadio ? group : 0;
        previousWasRadio = isRadio;
        controls_.push_back(std::move(control));
        // The stack begins in creation order, so the control created first lies at the bottom.
        stacking_.push_back(source.id);
    }
}

void Dialog::setCaption(std::wstring_view caption) {
    caption_ = std::wstring(caption);
    dialogChanged();
}

void Dialog::setRect(Rect rect) {
    rect_ = rect;
    dialogChanged();
}

void Dialog::setEnabled(bool enabled) {
    enabled_ = enabled;
    dialogChanged();
}

// Searches in creation order and returns the first match. If several controls share an id, only
// the first can be reached through the calls that take an id.
const Control* Dialog::find(int id) const {
    for (const Control& control : controls_) {
        if (control.id == id) {
            return &control;
        }
    }
    return nullptr;
}

Control* Dialog::findMutable(int id) {
    // The elements of controls_ are not const and this method is not either, so casting away the
    // const that find added is allowed.
    return const_cast<Control*>(find(id));
}

void Dialog::changed(int id) {
    if (observer_ != nullptr) {
        observer_->controlChanged(id);
    }
}

void Dialog::dialogChanged() {
    if (observer_ != nullptr) {
        observer_->dialogChanged();
    }
}

void Dialog::setText(int id, std::wstring_view text) {
    Control* control = findMutable(id);
    // The text of a list kind is that of its selected item, so there is no text of its own to set;
    // use select or the item calls instead.
    if (control == nullptr || control->kind == ControlKind::DropDownList ||
        control->kind == ControlKind::ListBox || control->kind == ControlKind::Tab) {
        return;
    }
    control->text = std::wstring(text);
    changed(id);
    // An edit box reports every change of its text, the program's own included.
    if (control->kind == ControlKind::Edit) {
        // The handler runs before setText returns. A handler that answers this by setting the same
        // box without a stopping condition would call itself endlessly.
        sendCommand(id, notify::kEditChange);
    }
}

std::wstring Dialog::text(int id) const {
    const Control* control = find(id);
    if (control == nullptr) {
        return {};
    }
    if (isListKind(control->kind)) {
        // With nothing selected the index is -1, for which itemText returns an empty string.
        return itemText(id, control->selection);
    }
    return control->text;
}

std::wstring Dialog::text(int id, std::size_t maxChars) const {
    std::wstring whole = text(id);
    if (whole.size() > maxChars) {
        whole.resize(maxChars);
    }
    return whole;
}

void Dialog::show(int id, bool shown) {
    // Here, as in the other setters that compare first, a call that changes nothing is not
    // reported to the observer.
    if (Control* control = findMutable(id); control != nullptr && control->visible != shown) {
        control->visible = shown;
        changed(id);
    }
}

bool Dialog::isVisible(int id) const {
    const Control* control = find(id);
    return control != nullptr && control->visible;
}

void Dialog::enable(int id, bool enabled) {
    if (Control* control = findMutable(id); control != nullptr && control->enabled != enabled) {
        control->enabled = enabled;
        changed(id);
    }
}

bool Dialog::isEnabled(int id) const {
    const Control* control = find(id);
    return control != nullptr && control->enabled;
}

void Dialog::move(int id, int x, int y) {
    if (Control* control = findMutable(id)) {
        control->rect.x = x;
        control->rect.y = y;
        changed(id);
    }
}

void Dialog::setRect(int id, Rect rect) {
    if (Control* control = findMutable(id)) {
        control->rect = rect;
        changed(id);
    }
}

Rect Dialog::rect(int id) const {
    const Control* control = find(id);
    return control != nullptr ? control->rect : Rect{};
}

Rect Dialog::templateRect(int id) const {
    const Control* control = find(id);
    return control != nullptr ? control->templateRect : Rect{};
}

// The end of stacking_ is the top, so raising moves the id there and lowering moves it to the
// front. The order of controls_ does not change.
void Dialog::raise(int id) {
    auto it = std::find(stacking_.begin(), stacking_.end(), id);
    if (it == stacking_.end()) {
        return;
    }
    stacking_.erase(it);
    stacking_.push_back(id);
    dialogChanged();
}

void Dialog::lower(int id) {
    auto it = std::find(stacking_.begin(), stacking_.end(), id);
    if (it == stacking_.end()) {
        return;
    }
    stacking_.erase(it);
    stacking_.insert(stacking_.begin(), id);
    dialogChanged();
}

void Dialog::placeBehind(int id, int other) {
    if (id == other || !has(id) || !has(other)) {
        return;
    }
    // The position of other is looked up after the erase, since erasing shifts the elements behind
    // it. Inserting before other puts id directly below it: in 1, 2, 3, 4, placing 1 behind 3
    // gives 2, 1, 3, 4.
    stacking_.erase(std::find(stacking_.begin(), stacking_.end(), id));
    stacking_.insert(std::find(stacking_.begin(), stacking_.end(), other), id);
    dialogChanged();
}

void Dialog::setFont(int id, const FontSpec& font) {
    if (Control* control = findMutable(id)) {
        control->font = font;
        changed(id);
    }
}

void Dialog::setBitmap(int id, int bitmap) {
    if (Control* control = findMutable(id)) {
        control->bitmap = bitmap;
        changed(id);
    }
}

void Dialog::setPressed(int id, bool pressed) {
    if (Control* control = findMutable(id); control != nullptr && control->pressed != pressed) {
        control->pressed = pressed;
        changed(id);
    }
}

void Dialog::setFocus(int id) {
    if (has(id)) {
        focus_ = id;
        ++focusRequests_;
        dialogChanged();
    }
}

void Dialog::setAccessibleName(int id, std::wstring_view name) {
    if (Control* control = findMutable(id); control != nullptr && control->accessibleName != name) {
        control->accessibleName = name;
        changed(id);
    }
}

void Dialog::setToolTip(int id, std::wstring_view tip) {
    if (Control* control = findMutable(id); control != nullptr && control->toolTip != tip) {
        control->toolTip = tip;
        changed(id);
    }
}

void Dialog::setItemFilter(int id, ItemFilter filter) {
    if (Control* control = findMutable(id)) {
        // Two std::function objects cannot be compared with each other, so every call counts as a
        // change.
        control->itemFilter = std::move(filter);
        changed(id);
    }
}

void Dialog::setContextMenu(int id, std::span<const resources::MenuItemTemplate> menu) {
    // Compares where the menu data lies and its length, not the items themselves. Items altered in
    // place in the same array are therefore not noticed here.
    if (Control* control = findMutable(id);
        control != nullptr && (control->contextMenu.data() != menu.data() ||
                               control->contextMenu.size() != menu.size())) {
        control->contextMenu = menu;
        changed(id);
    }
}

void Dialog::setTabOrder(std::vector<int> order) {
    if (order != tabOrder_) {
        tabOrder_ = std::move(order);
        dialogChanged();
    }
}

void Dialog::resetContent(int id) {
    if (Control* control = findMutable(id); control != nullptr && isListKind(control->kind)) {
        control->items.clear();
        // The old index would point at no item once the list is empty.
        control->selection = -1;
        changed(id);
    }
}

int Dialog::addItem(int id, std::wstring_view text, std::intptr_t data) {
    Control* control = findMutable(id);
    if (control == nullptr || !isListKind(control->kind)) {
        return -1;
    }
    int index = static_cast<int>(control->items.size());
    if ((control->styles & resources::style::kSorted) != 0) {
        // After every item that does not sort after the new one, in the order people read
        // (case and accents aside first, then the exact text).
        const ItemList& items = control->items;
        // Binary search for the first item that sorts after the new text; it relies on the list
        // being in order already. Adding d to b, d, d, f: the middle 2 is d, so low becomes 3; the
        // middle 3 is f, so high becomes 3, and the new d goes in at 3.
        std::size_t low = 0;
        std::size_t high = items.size();
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if (readsBefore(text, items.textView(middle))) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        index = static_cast<int>(low);
    }
    // insertItem moves the selection along and reports the change, and its -1 for a full list is
    // passed on.
    return insertItem(id, index, text, data);
}

void Dialog::addItems(int id, const std::vector<std::wstring_view>& texts) {
    Control* control = findMutable(id);
    if (control == nullptr || !isListKind(control->kind) || texts.empty()) {
        return;
    }
    for (std::wstring_view text : texts) {
        // Texts appended before the list filled up stay, and are still sorted and reported below.
        if (!control->items.append(text)) {
            break;  // no room left in the list
        }
    }
    if ((control->styles & resources::style::kSorted) != 0) {
        // A stable sort of the whole list keeps equal texts in the order they came, which is
        // where one insert after another puts them: after every item that sorts no later.
        std::vector<std::size_t> order(control->items.size());
        // order maps each new position to the old index of the item that goes there. Sorting these
        // indices rather than the texts lets the selection be traced afterwards.
        for (std::size_t i = 0; i < order.size(); ++i) {
            order[i] = i;
        }
        const ItemList& items = control->items;
        std::stable_sort(order.begin(), order.end(), [&items](std::size_t a, std::size_t b) {
            return readsBefore(items.textView(a), items.textView(b));
        });
        int selection = -1;
        for (std::size_t i = 0; i < order.size(); ++i) {
            // Adding a and c to b, d with d selected (1) gives b, d, a, c and the order 2, 0, 3,
            // 1. Old index 1 stands at position 3, so the selection becomes 3. A selection of -1
            // matches nothing and stays -1.
            if (static_cast<int>(order[i]) == control->selection) {
                selection = static_cast<int>(i);  // the selected item keeps its selection
            }
        }
        control->items.reorder(order);
        control->selection = selection;
    }
    // One report covers the whole batch, where repeated addItem calls would send one for each
    // text.
    changed(id);
}

int Dialog::insertItem(int id, int index, std::wstring_view text, std::intptr_t data) {
    Control* control = findMutable(id);
    if (control == nullptr || !isListKind(control->kind)) {
        return -1;
    }
    const int count = static_cast<int>(control->items.size());
    // Any index outside the list, -1 included, means append. The index returned is the one really
    // used.
    if (index < 0 || index > count) {
        index = count;
    }
    if (!control->items.insert(static_cast<std::size_t>(index), text, data)) {
        return -1;  // no room left in the list
    }
    // Keeps the same item selected: with 2 selected, an insert at 1 makes it 3, while an insert at
    // 3 leaves it at 2. No selection (-1) is below every valid index and stays as it is.
    if (control->selection >= index) {
        ++control->selection;
    }
    changed(id);
    return index;
}

bool Dialog::deleteItem(int id, int index) {
    Control* control = findMutable(id);
    if (control == nullptr || !isListKind(control->kind) || index < 0 ||
        index >= static_cast<int>(control->items.size())) {
        return false;
    }
    control->items.erase(static_cast<std::size_t>(index));
    // Deleting the selected item leaves nothing selected, and deleting one before it moves the
    // index down by one. The handler is not told in either case.
    if (control->selection == index) {
        control->selection = -1;
    } else if (control->selection > index) {
        --control->selection;
    }
    changed(id);
    return true;
}

int Dialog::itemCount(int id) const {
    const Control* control = find(id);
    return control != nullptr ? static_cast<int>(control->items.size()) : 0;
}

std::wstring Dialog::itemText(int id, int index) const {
    const Control* control = find(id);
    if (control == nullptr || index < 0 || index >= static_cast<int>(control->items.size())) {
        return {};
    }
    return control->items.text(static_cast<std::size_t>(index));
}

std::intptr_t Dialog::itemData(int id, int index) const {
    const Control* control = find(id);
    if (control == nullptr || index < 0 || index >= static_cast<int>(control->items.size())) {
        // A stored 0 looks the same as a missing item, so a caller that must tell them apart has
        // to check the index itself.
        return 0;
    }
    return control->items.data(static_cast<std::size_t>(index));
}

void Dialog::setItemData(int id, int index, std::intptr_t data) {
    Control* control = findMutable(id);
    if (control != nullptr && index >= 0 && index < static_cast<int>(control->items.size())) {
        // The observer is not told about item data, unlike changes to the items' texts.
        control->items.setData(static_cast<std::size_t>(index), data);
    }
}

void Dialog::select(int id, int index) {
    Control* control = findMutable(id);
    if (control == nullptr || !isListKind(control->kind)) {
        return;
    }
    // An index outside the list clears the selection here, whereas userSelect refuses it and keeps
    // the old one.
    if (index < -1 || index >= static_cast<int>(control->items.size())) {
        index = -1;
    }
    control->selection = index;
    changed(id);
}

int Dialog::selection(int id) const {
    const Control* control = find(id);
    return control != nullptr ? control->selection : -1;
}

int Dialog::selectByPrefix(int id, std::wstring_view prefix) {
    Control* control = findMutable(id);
    // An empty list must leave here, because the search below divides by the item count.
    if (control == nullptr || !isListKind(control->kind) || control->items.empty()) {
        return -1;
    }
    const int count = static_cast<int>(control->items.size());
    for (int step = 1; step <= count; ++step) {
        // The last step comes back to the current item, so it is found again if no other matches.
        // With three items and 1 selected the order is 2, 0, 1; with none selected it is 0, 1, 2.
        const int index = (control->selection + step + count) % count;
        if (startsWithIgnoringCase(control->items.textView(static_cast<std::size_t>(index)),
                                   prefix)) {
            control->selection = index;
            changed(id);
            return index;
        }
    }
    return -1;
}

void Dialog::setChecked(int id, bool checked) {
    // Changes this one control only. Radio buttons of the same group are not cleared, so the
    // program must do that itself when it checks one.
    if (Control* control = findMutable(id); control != nullptr && control->checked != checked) {
        control->checked = checked;
        changed(id);
    }
}

bool Dialog::isChecked(int id) const {
    const Control* control = find(id);
    return control != nullptr && control->checked;
}

void Dialog::setDate(int id, const DateTime& date) {
    if (Control* control = findMutable(id)) {
        control->date = date;
        changed(id);
    }
}

DateTime Dialog::date(int id) const {
    const Control* control = find(id);
    return control != nullptr ? control->date : DateTime{};
}

void Dialog::setSpinRange(int id, int lower, int upper) {
    if (Control* control = findMutable(id)) {
        control->spinLower = lower;
        control->spinUpper = upper;
        // A range may run downwards, with lower above upper, but std::clamp requires its bounds in
        // order, hence the min and max. The position is pulled into the new range at once.
        control->spinPosition =
            std::clamp(control->spinPosition, std::min(lower, upper), std::max(lower, upper));
        changed(id);
    }
}

void Dialog::setSpinPosition(int id, int position) {
    if (Control* control = findMutable(id)) {
        // For a range from 10 down to 0, a position of 12 is stored as 10.
        control->spinPosition =
            std::clamp(position, std::min(control->spinLower, control->spinUpper),
                       std::max(control->spinLower, control->spinUpper));
        changed(id);
    }
}

int Dialog::spinPosition(int id) const {
    const Control* control = find(id);
    return control != nullptr ? control->spinPosition : 0;
}

void Dialog::setSpinBuddy(int spinnerId, int editId) {
    if (Control* control = findMutable(spinnerId)) {
        control->buddy = editId;
        changed(spinnerId);
    }
}

void Dialog::setMenuBar(std::unique_ptr<MenuBar> bar) {
    menuBar_ = std::move(bar);
    dialogChanged();
}

// Only records the result: neither the observer nor the handler is told. From here on
// commandRefusal turns the user's actions away, and a second call replaces the result.
void Dialog::end(int result) {
    ended_ = true;
    result_ = result;
}

UserRefusal Dialog::commandRefusal() const {
    if (!enabled_) {
        return UserRefusal::DialogDisabled;
    }
    return ended_ ? UserRefusal::DialogEnded : UserRefusal::None;
}

UserRefusal Dialog::userRefusal(UserAction action, int id) const {
    // The order of the tests decides which reason is given. The dialog's own state comes first,
    // and a control that is both hidden and disabled is reported as Hidden.
    if (const UserRefusal dialogRefusal = commandRefusal(); dialogRefusal != UserRefusal::None) {
        return dialogRefusal;
    }
    const Control* control = find(id);
    if (control == nullptr) {
        return UserRefusal::NoControl;
    }
    if (!takesAction(control->kind, action)) {
        return UserRefusal::WrongKind;
    }
    if (!control->visible) {
        return UserRefusal::Hidden;
    }
    return control->enabled ? UserRefusal::None : UserRefusal::ControlDisabled;
}

UserRefusal Dialog::typeRefusal(int id, std::wstring_view text) const {
    if (const UserRefusal refusal = userRefusal(UserAction::Type, id);
        refusal != UserRefusal::None) {
        return refusal;
    }
    // find cannot return null here, since userRefusal has already answered NoControl for an
    // unknown id.
    const unsigned styles = find(id)->styles;
    if ((styles & resources::style::kReadOnly) != 0) {
        return UserRefusal::ReadOnly;
    }
    // An empty text passes, so the user can clear a digits-only box. "12" is accepted, "-5" and
    // "1.5" are not.
    if ((styles & resources::style::kNumber) != 0 &&
        !std::all_of(text.begin(), text.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; })) {
        return UserRefusal::DigitsOnly;
    }
    return UserRefusal::None;
}

UserRefusal Dialog::selectRefusal(int id, int index) const {
    if (const UserRefusal refusal = userRefusal(UserAction::Select, id);
        refusal != UserRefusal::None) {
        return refusal;
    }
    const Control* control = find(id);
    // Only a list box can be left without a selection by the user.
    const int lowest = control->kind == ControlKind::ListBox ? -1 : 0;
    // In an empty drop-down list or tab every index is refused, 0 included.
    if (index < lowest || index >= static_cast<int>(control->items.size())) {
        return UserRefusal::NoSuchItem;
    }
    return UserRefusal::None;
}

UserRefusal Dialog::dateRefusal(int id, const DateTime& date) const {
    if (const UserRefusal refusal = userRefusal(UserAction::SetDate, id);
        refusal != UserRefusal::None) {
        return refusal;
    }
    // A picker's calendar offers no other dates.
    return isPickerDate(date) ? UserRefusal::None : UserRefusal::OutsideCalendar;
}

bool Dialog::userClick(int id) {
    if (userRefusal(UserAction::Click, id) != UserRefusal::None) {
        return false;
    }
    Control* control = findMutable(id);
    switch (control->kind) {
        case ControlKind::PushButton:
        case ControlKind::ImageButton:
            break;
        case ControlKind::CheckBox:
            // The state flips before the command goes out, so a handler that calls isChecked sees
            // the new value.
            control->checked = !control->checked;
            changed(id);
            break;
        case ControlKind::RadioButton:
            // Unchecks the rest of the group before this button is checked, reporting only those
            // that really change.
            for (Control& other : controls_) {
                if (other.kind == ControlKind::RadioButton && other.group == control->group &&
                    other.id != id && other.checked) {
                    other.checked = false;
                    changed(other.id);
                }
            }
            // Clicking a button that is already checked changes nothing for the observer, but the
            // handler still gets the click below.
            if (!control->checked) {
                control->checked = true;
                changed(id);
            }
            break;
        default:
            break;
    }
    sendCommand(id, notify::kClicked);
    return true;
}

bool Dialog::userSelect(int id, int index) {
    if (selectRefusal(id, index) != UserRefusal::None) {
        return false;
    }
    Control* control = findMutable(id);
    control->selection = index;
    changed(id);
    // The handler is told even when the item chosen was already selected, as the old index is not
    // compared.
    if (control->kind == ControlKind::Tab) {
        sendNotify(id, Notification::TabSelectionChange);
    } else if (control->kind == ControlKind::DropDownList) {
        sendCommand(id, notify::kSelectionChange);
    } else if ((control->styles & resources::style::kNotify) != 0) {
        // Only a list box can get here, and it speaks up only if its style asks for it. Selecting
        // nothing (-1) is sent as a cancel.
        sendCommand(id, index == -1 ? notify::kSelectionCancel : notify::kSelectionChange);
    }
    return true;
}

bool Dialog::userType(int id, std::wstring_view text) {
    if (typeRefusal(id, text) != UserRefusal::None) {
        return false;  // a read-only box refuses all typing, a digits-only box all but digits
    }
    // The text given is the whole new content, not a single keystroke. setText also sends the edit
    // box's change command, so sending one here would tell the handler twice.
    setText(id, text);
    return true;
}

bool Dialog::userSetDate(int id, const DateTime& date) {
    if (dateRefusal(id, date) != UserRefusal::None) {
        return false;
    }
    Control* control = findMutable(id);
    control->date = date;
    changed(id);
    sendNotify(id, Notification::DateChange);
    return true;
}

bool Dialog::userSpin(int id, int delta) {
    if (userRefusal(UserAction::Spin, id) != UserRefusal::None) {
        return false;
    }
    Control* control = findMutable(id);
    // The handler is asked before the position moves and can hold it by returning false; the
    // method still returns true, as the action itself was accepted. The position is read after the
    // handler has run, so a change it made counts. In the range 0 to 100, a step of 5 from 99 ends
    // at 100.
    if (handler_ == nullptr || handler_->onSpin(*this, id, delta)) {
        setSpinPosition(id, control->spinPosition + delta);
    }
    return true;
}

void Dialog::userCommand(int id) {
    // The id is not looked up among the controls, so a menu command needs no control of that
    // number.
    if (commandRefusal() == UserRefusal::None) {
        sendCommand(id, notify::kClicked);
    }
}

bool Dialog::userKey(const KeyPress& key) {
    // A false result may mean that the dialog refused the key, that it has no handler, or that the
    // handler did not use it.
    if (commandRefusal() != UserRefusal::None || handler_ == nullptr) {
        return false;
    }
    return handler_->onKey(*this, key);
}

// Unlike userCommand, this does not ask commandRefusal, so the command reaches the handler even
// when the dialog is disabled or has ended. The other send calls work the same way.
void Dialog::sendCommand(int id, int code) {
    if (handler_ != nullptr) {
        handler_->onCommand(*this, id, code);
    }
}

void Dialog::sendNotify(int id, Notification what) {
    if (handler_ != nullptr) {
        handler_->onNotify(*this, id, what);
    }
}

void Dialog::sendTimer(int timerId) {
    if (handler_ != nullptr) {
        handler_->onTimer(*this, timerId);
    }
}

void Dialog::sendScreenChange() {
    if (handler_ != nullptr) {
        handler_->onScreenChange(*this);
    }
}

void Dialog::sendFilesChanged() {
    if (handler_ != nullptr) {
        handler_->onFilesChanged(*this);
    }
}

void Dialog::sendQueryHandedOver(std::string_view query) {
    if (handler_ != nullptr) {
        // The query is passed on as a view, so a handler that wants it after the call must copy
        // the text.
        handler_->onQueryHandedOver(*this, query);
    }
}

}  // namespace tallimer::platform
