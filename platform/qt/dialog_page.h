#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <QFrame>

class QScrollBar;

#include "platform/dialog.h"
#include "platform/qt/control_view.h"
#include "platform/qt/layout_scale.h"

namespace tallimer::platform::qt {

// What a page needs from the platform around it.
class PageHost {
  public:
    virtual ~PageHost() = default;
    // The model changed outside a user action: bring the widgets in line soon.
    virtual void pageNeedsFlush() = 0;
    // A user action reached the model: bring every widget in line now and end the loops of
    // dialogs that have ended.
    virtual void userActed() = 0;
};

// The widgets of one open dialog, mirroring its model. Model changes mark controls for a
// flush; the flush syncs only those, so filling a list item by item costs one rebuild. The
// widgets report the user's actions through the Dialog's user* calls. The platform detaches
// the page from the model's observer slot before deleting it.
class DialogPage : public QFrame, public DialogObserver, public ControlActions {
  public:
    DialogPage(Dialog& dialog, PageHost& host, QWidget* parent);
    ~DialogPage() override;

    Dialog& dialog() const { return dialog_; }
    // The widget of the first control with that id, or nullptr.
    QWidget* widgetOf(int id) const;

    void setScale(const LayoutScale& scale);
    const LayoutScale& scale() const { return scale_; }
    // Applies every pending model change to the widgets.
    void flush();
    // The handler has set the dialog up: from the next flush on, the controls it shows get
    // their widgets (before, only those asked for by widgetOf).
    void handlerStarted();
    // Gives the keyboard focus to the control the model names, if any: when the dialog asked
    // for it anew, or always with `again` (the page has just come to the top).
    void applyFocus(bool again = false);
    // A dialog above this one is open: the page takes no input until it closes.
    void setBlocked(bool blocked);
    // The widgets the Tab key visits, in order (the dialog's tab order, or every control that
    // takes the focus by Tab in creation order).
    std::vector<QWidget*> tabStops() const;
    // The keys the device's dialog manager gives a meaning when the focused control leaves
    // them: Enter presses the focused or the default push button, or is Done (command 1) in a
    // dialog over another; Escape is Cancel (command 2) there; Ctrl+Tab, Ctrl+Shift+Tab,
    // Ctrl+PgDn and Ctrl+PgUp move to the next or previous tab of a shown tab control. True
    // when the key was used.
    bool dialogKey(const QKeyEvent& event);
    // What a screen reader calls control `index`: the name the screen gave it, else the text of
    // a button or frame, the tool tip of an image button, or the label beside the control.
    QString accessibleNameOf(std::size_t index) const;

    // DialogObserver
    void controlChanged(int id) override;
    void dialogChanged() override;

    // ControlActions
    void userClicked(int id) override;
    void userSelected(int id, int index) override;
    void userTyped(int id, const QString& text) override;
    void userSetDate(int id, QDate date) override;
    void userSpun(int id, int delta) override;
    void userDoubleClicked(int id) override;
    void calendarClosed(int id) override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    // A dialog taller than its page (a portrait dialog on a landscape screen) scrolls.
    void wheelEvent(QWheelEvent* event) override;
    // A taller page may need less of the scroll, or none.
    void resizeEvent(QResizeEvent* event) override;
    // Offers every key typed into this page to the dialog's handler before the focused
    // widget sees it.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // How far the page can scroll: what its shown widgets reach below its bottom edge.
    int scrollRange() const;
    // Shows the page's content from `offset` window pixels down (clamped to the range).
    void scrollTo(int offset);
    // Scrolls just enough to show the control holding `widget`.
    void scrollIntoView(const QWidget& widget);
    // A page taller than its room shows a scroll bar along its right edge; it follows the
    // wheel and Tab, and the mouse moves the page with it.
    void showScrollBar();
    // A right click on a control with a menu of its own: the chosen item is a command.
    void openContextMenu(std::size_t index, QPoint at);
    // Ctrl+C with text selected in a label (and none in the focused edit box): copies it and
    // says so.
    bool copySelectedText(const QWidget* focused);
    // Clears the selections of every label but `pressed`.
    void keepOneSelection(const QWidget* pressed);
    void applyTabOrder();
    // The focus policy control `index` has under that tab order.
    void applyFocusPolicy(std::size_t index, const std::vector<int>& order);
    bool switchTab(int step);
    void markDirty(int id);
    // The control's view, made on first use.
    ControlView& viewAt(std::size_t index);
    // The control's widget if it has been made, else null.
    QWidget* madeWidget(std::size_t index) const;
    void syncControl(std::size_t index);
    void syncDialog();
    void afterUserAction(int id);
    bool takesUserActions() const;
    // The control whose widget is, or holds, `widget`; 0 for none.
    // The spinner whose buddy is that edit box, or 0.
    int spinnerAttachedTo(int editId) const;
    int controlHolding(const QWidget* widget) const;

    Dialog& dialog_;
    PageHost& host_;
    LayoutScale scale_;        // where the controls are drawn: the placed scale less the scroll
    LayoutScale placedScale_;  // as the window placed the page
    int scrollOffset_ = 0;
    QScrollBar* scrollBar_ = nullptr;  // made when the page first overflows
    // In the model's control order; a control's view is made when it first shows (or its
    // widget is asked for), so null until then.
    std::vector<std::unique_ptr<ControlView>> views_;
    std::unordered_map<int, std::size_t> indexOf_;  // first control of each id
    std::vector<bool> dirty_;
    std::vector<ControlPaint> paint_;
    bool anyDirty_ = false;
    bool dialogDirty_ = true;
    bool handlerStarted_ = false;
    std::vector<int> shownStacking_;
    std::vector<Qt::FocusPolicy> ownFocusPolicy_;  // each widget's policy as its kind made it
    std::vector<bool> menuConnected_;              // its right click opens its own menu
    std::vector<int> shownTabOrder_;
    bool tabOrderShown_ = false;
    int shownFocus_ = 0;
    unsigned shownFocusRequest_ = 0;
    std::optional<Colour> shownBackground_;
    bool backgroundKnown_ = false;
    bool closing_ = false;
    bool blocked_ = false;
};

}  // namespace tallimer::platform::qt
