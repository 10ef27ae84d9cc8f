#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control.h"
#include "platform/dialog_handler.h"
#include "platform/menu.h"
#include "platform/user_action.h"
#include "resources/resource_types.h"

namespace tallimer::platform {

// Told about every change of the model, so a backend can mirror it into real widgets.
class DialogObserver {
  public:
    virtual ~DialogObserver() = default;
    virtual void controlChanged(int id) = 0;
    // Caption, enabled state, menu bar, stacking order or focus changed.
    virtual void dialogChanged() = 0;
};

// The model of one open dialog: its controls and their state, with the notification rules of
// the handheld's controls in one place.
//
// Program calls (setText, select, ...) change the model. Setting an edit box's text sends its
// change notification; selecting an item, a tab, a check or a date sends nothing. The user*
// calls are the user's own actions arriving from a backend or a script: they change the model
// the way the control would and then send the control's notification.
class Dialog {
  public:
    Dialog(const resources::DialogTemplate& tmpl, DialogHandler* handler, Dialog* parent);
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    int templateId() const { return templateId_; }
    Dialog* parent() const { return parent_; }
    DialogHandler* handler() const { return handler_; }
    const std::wstring& caption() const { return caption_; }
    void setCaption(std::wstring_view caption);
    Rect rect() const { return rect_; }
    void setRect(Rect rect);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // Controls, in creation order; stackingOrder() lists ids bottom to top.
    bool has(int id) const { return find(id) != nullptr; }
    const Control* find(int id) const;
    const std::vector<Control>& controls() const { return controls_; }
    const std::vector<int>& stackingOrder() const { return stacking_; }

    // Text of any control.
    void setText(int id, std::wstring_view text);
    std::wstring text(int id) const;
    // At most maxChars characters, as a fixed-size buffer read would give.
    std::wstring text(int id, std::size_t maxChars) const;

    void show(int id, bool shown);
    bool isVisible(int id) const;
    void enable(int id, bool enabled);
    bool isEnabled(int id) const;
    void move(int id, int x, int y);
    void setRect(int id, Rect rect);
    Rect rect(int id) const;
    // The control's rectangle as its template gave it (empty for an unknown id).
    Rect templateRect(int id) const;
    void raise(int id);
    void lower(int id);
    void placeBehind(int id, int other);
    void setFont(int id, const FontSpec& font);
    void setBitmap(int id, int bitmap);
    void setPressed(int id, bool pressed);
    void setFocus(int id);
    int focus() const { return focus_; }
    // Counts setFocus calls: the focus asked for again (the user moved it away in between)
    // must be given again, though it names the same control.
    unsigned focusRequests() const { return focusRequests_; }
    void setAccessibleName(int id, std::wstring_view name);
    void setToolTip(int id, std::wstring_view tip);
    // The menu a right click on the control opens (static menu data, kept by reference).
    void setContextMenu(int id, std::span<const resources::MenuItemTemplate> menu);
    // What typing into the open drop-down list `id` keeps shown (Control::itemFilter).
    void setItemFilter(int id, ItemFilter filter);
    // The controls the Tab key visits, in this order; the others take no keyboard focus.
    // Empty (the default): every control that can take the focus, in creation order.
    void setTabOrder(std::vector<int> order);
    const std::vector<int>& tabOrder() const { return tabOrder_; }

    // Drop-down lists, list boxes and tabs.
    void resetContent(int id);
    // Appends, or inserts for a sorted list in the order people read (compareForReading: case
    // and accents aside, then the exact text); returns the index.
    int addItem(int id, std::wstring_view text, std::intptr_t data = 0);
    int insertItem(int id, int index, std::wstring_view text, std::intptr_t data = 0);
    // Adds many texts at once, as addItem one after another would (item data 0), without its
    // cost for a sorted list of many thousand items.
    void addItems(int id, const std::vector<std::wstring_view>& texts);
    bool deleteItem(int id, int index);
    int itemCount(int id) const;
    std::wstring itemText(int id, int index) const;
    std::intptr_t itemData(int id, int index) const;
    void setItemData(int id, int index, std::intptr_t data);
    void select(int id, int index);  // -1 clears the selection
    int selection(int id) const;
    // Selects the first item that begins with `prefix` (ignoring case), searching from the
    // item after the current one and wrapping round; returns its index or -1.
    int selectByPrefix(int id, std::wstring_view prefix);

    void setChecked(int id, bool checked);
    bool isChecked(int id) const;

    void setDate(int id, const DateTime& date);
    DateTime date(int id) const;

    void setSpinRange(int id, int lower, int upper);
    void setSpinPosition(int id, int position);
    int spinPosition(int id) const;
    void setSpinBuddy(int spinnerId, int editId);

    // Menu bar made for this dialog (owned here).
    void setMenuBar(std::unique_ptr<MenuBar> bar);
    MenuBar* menuBar() const { return menuBar_.get(); }
    // The program changed items of the menu bar's popups in place: backends show them anew.
    void redrawMenuBar() { dialogChanged(); }

    // Ends the dialog's modal loop with that result.
    void end(int result);
    bool ended() const { return ended_; }
    int result() const { return result_; }

    // Why the user could not do `action` on control `id` now; UserRefusal::None when it can.
    // The one rule for what a user can do: the user* actions below and every backend or script
    // that reports a refusal ask here.
    UserRefusal userRefusal(UserAction action, int id) const;
    // The same for typing `text` (read-only and digits-only boxes), for selecting `index` and
    // for picking `date` (a date outside the pickers' range, see isPickerDate).
    UserRefusal typeRefusal(int id, std::wstring_view text) const;
    UserRefusal selectRefusal(int id, int index) const;
    UserRefusal dateRefusal(int id, const DateTime& date) const;
    // Commands from menus and keys need only an enabled dialog that has not ended.
    UserRefusal commandRefusal() const;

    // The user's own actions. Each returns false when the dialog refuses it (see userRefusal)
    // and then changes nothing.
    bool userClick(int id);
    bool userSelect(int id, int index);
    bool userType(int id, std::wstring_view text);
    bool userSetDate(int id, const DateTime& date);
    bool userSpin(int id, int delta);
    // A command from a menu, the command bar or a key: sent to the handler as is.
    void userCommand(int id);
    // A key typed on the keyboard: offered to the handler; true when it used the key. The
    // backend names the focused control in `key.focus`.
    bool userKey(const KeyPress& key);

    // Events from the platform.
    void sendCommand(int id, int code);
    void sendNotify(int id, Notification what);
    void sendTimer(int timerId);
    void sendScreenChange();
    void sendFilesChanged();
    void sendQueryHandedOver(std::string_view query);

    void setObserver(DialogObserver* observer) { observer_ = observer; }

  private:
    Control* findMutable(int id);
    void changed(int id);
    void dialogChanged();

    int templateId_ = 0;
    std::wstring caption_;
    Rect rect_;
    DialogHandler* handler_ = nullptr;
    Dialog* parent_ = nullptr;
    bool enabled_ = true;
    std::vector<Control> controls_;
    std::vector<int> stacking_;
    int focus_ = 0;
    unsigned focusRequests_ = 0;
    std::vector<int> tabOrder_;
    std::unique_ptr<MenuBar> menuBar_;
    bool ended_ = false;
    int result_ = 0;
    DialogObserver* observer_ = nullptr;
};

}  // namespace tallimer::platform
