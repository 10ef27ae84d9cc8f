#include "platform/qt/dialog_page.h"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>

#include "platform/notifications.h"
#include "platform/platform.h"
#include "platform/qt/control_view_base.h"
#include "platform/qt/focus_ring.h"
#include "platform/qt/key_translation.h"
#include "platform/qt/menu_view.h"

namespace tallimer::platform::qt {
namespace {

// A line of the device's dialogs, which a wheel notch or a scroll arrow moves, and the width
// of its scroll bar, in layout pixels; never thinner than a mouse can take.
constexpr int kScrollLine = 16;
constexpr int kScrollBarWidth = 7;
constexpr int kSmallestScrollBar = 8;

}  // namespace

DialogPage::DialogPage(Dialog& dialog, PageHost& host, QWidget* parent)
    : QFrame(parent), dialog_(dialog), host_(host) {
    const std::vector<Control>& controls = dialog_.controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        indexOf_.try_emplace(controls[i].id, i);
    }
    // The widgets are made once the handler has chosen what shows (handlerStarted).
    views_.resize(controls.size());
    ownFocusPolicy_.assign(controls.size(), Qt::NoFocus);
    menuConnected_.assign(controls.size(), false);
    dirty_.assign(controls.size(), true);
    paint_.resize(controls.size());
    anyDirty_ = true;
    // The page takes the focus only when given it (a dialog without controls that take it, as
    // the About box), never from Tab or a click: holding it, the page only passes keys on, so
    // it wears no ring.
    setFocusPolicy(Qt::NoFocus);
    setProperty(kNoFocusRingProperty, true);
    // Keys go to the focused widget first; the handler gets its say before that.
    QCoreApplication::instance()->installEventFilter(this);
}

DialogPage::~DialogPage() {
    QCoreApplication::instance()->removeEventFilter(this);
    // The widgets go first and silently: their signals and event filters lead into the views.
    closing_ = true;
    for (const auto& view : views_) {
        if (view) {
            view->widget()->blockSignals(true);
        }
    }
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

QWidget* DialogPage::widgetOf(int id) const {
    const auto found = indexOf_.find(id);
    if (found == indexOf_.end()) {
        return nullptr;
    }
    const std::size_t index = found->second;
    if (!views_[index]) {
        // Not shown yet: made now, as the model has it.
        const_cast<DialogPage&>(*this).syncControl(index);
        host_.pageNeedsFlush();  // its place in the stacking and the tab order
    }
    return views_[index]->widget();
}

QWidget* DialogPage::madeWidget(std::size_t index) const {
    return views_[index] ? views_[index]->widget() : nullptr;
}

ControlView& DialogPage::viewAt(std::size_t index) {
    if (!views_[index]) {
        const Control& control = dialog_.controls()[index];
        views_[index] = makeControlView(control, this, *this);
        QWidget* widget = views_[index]->widget();
        ownFocusPolicy_[index] = widget->focusPolicy();
        if (!control.visible) {
            widget->hide();  // else it would show with the page
        }
        applyFocusPolicy(index, tabOrderShown_ ? shownTabOrder_ : dialog_.tabOrder());
        // A new widget stands above the others until the page is stacked again.
        shownStacking_.clear();
        dialogDirty_ = true;
    }
    return *views_[index];
}

void DialogPage::handlerStarted() {
    handlerStarted_ = true;
}

void DialogPage::setScale(const LayoutScale& scale) {
    if (scale.factor() == placedScale_.factor() && scale.origin() == placedScale_.origin()) {
        return;
    }
    placedScale_ = scale;
    scrollTo(scrollOffset_);
}

int DialogPage::scrollRange() const {
    // The widgets as shown, not the template rectangles: a drop-down's rectangle also holds
    // its open list.
    int bottom = 0;
    for (std::size_t i = 0; i < views_.size(); ++i) {
        const QWidget* shown = madeWidget(i);
        if (shown != nullptr && shown->isVisibleTo(this)) {
            bottom = std::max(bottom, shown->geometry().bottom() + 1 + scrollOffset_);
        }
    }
    return std::max(0, bottom - height());
}

void DialogPage::scrollTo(int offset) {
    const int clamped = std::clamp(offset, 0, scrollRange());
    const LayoutScale scrolled(placedScale_.factor(), placedScale_.origin() - QPoint(0, clamped));
    scrollOffset_ = clamped;
    if (scrolled.origin() == scale_.origin() && scrolled.factor() == scale_.factor()) {
        showScrollBar();
        return;
    }
    scale_ = scrolled;
    dirty_.assign(dirty_.size(), true);
    anyDirty_ = true;
    flush();
}

void DialogPage::scrollIntoView(const QWidget& widget) {
    const QWidget* control = &widget;
    while (control->parentWidget() != nullptr && control->parentWidget() != this) {
        control = control->parentWidget();
    }
    if (control->parentWidget() != this) {
        return;
    }
    const QRect shown = control->geometry();
    if (shown.top() < 0) {
        scrollTo(scrollOffset_ + shown.top());
    } else if (shown.bottom() >= height()) {
        scrollTo(scrollOffset_ + std::min(shown.top(), shown.bottom() - height() + 1));
    }
}

void DialogPage::showScrollBar() {
    const int range = scrollRange();
    if (range == 0 && scrollBar_ == nullptr) {
        return;  // made the first time a page overflows
    }
    if (scrollBar_ == nullptr) {
        scrollBar_ = new QScrollBar(Qt::Vertical, this);
        scrollBar_->setFocusPolicy(Qt::NoFocus);
        scrollBar_->setAccessibleName(QStringLiteral("Scroll the page"));
        QObject::connect(scrollBar_, &QScrollBar::valueChanged, this,
                         [this](int value) { scrollTo(value); });
    }
    {
        const QSignalBlocker quiet(scrollBar_);
        scrollBar_->setRange(0, range);
        scrollBar_->setPageStep(std::max(1, contentsRect().height()));
        scrollBar_->setSingleStep(std::max(1, placedScale_.length(kScrollLine)));
        scrollBar_->setValue(scrollOffset_);
    }
    // In the margin the device's dialogs keep along their right edge, and as wide as a scroll
    // bar of the device at this scale.
    const QRect inside = contentsRect();
    const int width = std::max(kSmallestScrollBar, placedScale_.length(kScrollBarWidth));
    const QRect place(inside.right() + 1 - width, inside.top(), width, inside.height());
    if (scrollBar_->geometry() != place) {
        scrollBar_->setGeometry(place);
    }
    if (range == 0) {
        scrollBar_->hide();
        return;
    }
    // Above the controls, which the stacking order raises in their turn.
    if (children().constLast() != scrollBar_) {
        scrollBar_->raise();
    }
    scrollBar_->show();
}

void DialogPage::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    scrollTo(scrollOffset_);
}

void DialogPage::wheelEvent(QWheelEvent* event) {
    if (scrollRange() == 0) {
        QFrame::wheelEvent(event);
        return;
    }
    // A notch moves about one line of the device's dialogs.
    const int line = std::max(1, placedScale_.length(kScrollLine));
    scrollTo(scrollOffset_ - event->angleDelta().y() * line / 120);
    event->accept();
}

void DialogPage::markDirty(int id) {
    // Controls of one id are marked together and cleared together, so the first one tells for
    // all: a picker filled with a million items is marked a million times.
    if (const auto first = indexOf_.find(id); first != indexOf_.end() && dirty_[first->second]) {
        anyDirty_ = true;
        return;
    }
    const std::vector<Control>& controls = dialog_.controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].id == id) {
            dirty_[i] = true;
            anyDirty_ = true;
        }
    }
}

void DialogPage::controlChanged(int id) {
    markDirty(id);
    host_.pageNeedsFlush();
}

void DialogPage::dialogChanged() {
    dialogDirty_ = true;
    host_.pageNeedsFlush();
}

void DialogPage::flush() {
    // Colours are the handler's answer at the moment; a new scheme reaches every control.
    const std::vector<Control>& controls = dialog_.controls();
    if (const DialogHandler* handler = dialog_.handler()) {
        for (std::size_t i = 0; i < controls.size(); ++i) {
            ControlPaint paint{handler->controlColours(dialog_, controls[i].id), std::nullopt};
            if (controls[i].kind == ControlKind::Tab) {
                paint.tabs = handler->tabColours(dialog_, controls[i].id);
            }
            if (paint != paint_[i]) {
                paint_[i] = paint;
                dirty_[i] = true;
                anyDirty_ = true;
            }
        }
    }
    if (anyDirty_) {
        anyDirty_ = false;
        // Widgets are born in the page's font: in the dialog's font at this scale, the
        // controls shown in it are never given a font, which would lay each out again.
        if (const QFont dialogFont = dialogFontAt(scale_); font() != dialogFont) {
            setFont(dialogFont);
        }
        for (std::size_t i = 0; i < controls.size(); ++i) {
            if (!dirty_[i]) {
                continue;
            }
            if (!views_[i] && !handlerStarted_) {
                anyDirty_ = true;  // made and shown once the handler has chosen what shows
                continue;
            }
            dirty_[i] = false;
            // A control never shown gets its widget when it first shows: 20 to 25 of the
            // converter screen's 66 controls wait for another category or look.
            if (views_[i] || controls[i].visible) {
                syncControl(i);
            }
        }
    }
    syncDialog();
    showScrollBar();
}

void DialogPage::syncControl(std::size_t index) {
    const ControlPaint& paint = paint_[index];
    const Control& control = dialog_.controls()[index];
    ControlView& view = viewAt(index);
    view.sync(control, ViewContext{scale_, paint.colours, paint.tabs});
    QWidget* widget = view.widget();
    const QString name = accessibleNameOf(index);
    if (widget->accessibleName() != name) {
        widget->setAccessibleName(name);
    }
    // A text the widget shows cut short reads whole in the tool tip, unless the screen gave one.
    const QString tip = control.toolTip.empty() ? view.shortenedText() : toQString(control.toolTip);
    if (widget->toolTip() != tip) {
        widget->setToolTip(tip);
    }
    const Qt::ContextMenuPolicy menuPolicy =
        control.contextMenu.empty() ? Qt::DefaultContextMenu : Qt::CustomContextMenu;
    if (widget->contextMenuPolicy() != menuPolicy) {
        widget->setContextMenuPolicy(menuPolicy);
        if (menuPolicy == Qt::CustomContextMenu && !menuConnected_[index]) {
            menuConnected_[index] = true;
            QObject::connect(widget, &QWidget::customContextMenuRequested, this,
                             [this, widget, index](QPoint at) {
                                 openContextMenu(index, widget->mapToGlobal(at));
                             });
        }
    }
}

void DialogPage::openContextMenu(std::size_t index, QPoint at) {
    if (!takesUserActions() || blocked_ || dialog_.commandRefusal() != UserRefusal::None) {
        return;
    }
    const Menu model(dialog_.controls()[index].contextMenu);
    QMenu menu(this);
    fillMenu(menu, model, {});
    const QAction* chosen = menu.exec(at);
    if (chosen != nullptr && chosen->data().isValid() && takesUserActions()) {
        dialog_.userCommand(chosen->data().toInt());
        host_.userActed();
    }
}

bool DialogPage::copySelectedText(const QWidget* focused) {
    // An edit box with a selection copies it itself.
    if (const auto* edit = qobject_cast<const QLineEdit*>(focused);
        edit != nullptr && edit->hasSelectedText()) {
        return false;
    }
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(focused);
        edit != nullptr && edit->textCursor().hasSelection()) {
        return false;
    }
    for (std::size_t i = 0; i < views_.size(); ++i) {
        const auto* label = qobject_cast<const QLabel*>(madeWidget(i));
        if (label != nullptr && label->isVisible() && label->hasSelectedText()) {
            QGuiApplication::clipboard()->setText(label->selectedText());
            return true;
        }
    }
    return false;
}

void DialogPage::keepOneSelection(const QWidget* pressed) {
    for (std::size_t i = 0; i < views_.size(); ++i) {
        auto* label = qobject_cast<QLabel*>(madeWidget(i));
        if (label != nullptr && label != pressed && label->hasSelectedText()) {
            label->setSelection(0, 0);
        }
    }
}

namespace {

bool isLabel(const Control& control) {
    return (control.kind == ControlKind::Static || control.kind == ControlKind::GroupBox) &&
           control.visible && !control.text.empty();
}

bool takesInput(ControlKind kind) {
    switch (kind) {
        case ControlKind::Edit:
        case ControlKind::DropDownList:
        case ControlKind::ListBox:
        case ControlKind::Tab:
        case ControlKind::DatePicker:
        case ControlKind::Spinner:
            return true;
        default:
            return false;
    }
}

QString withoutMnemonic(const std::wstring& text) {
    QString shown = toQString(text);
    shown.remove(QLatin1Char('&'));
    return shown.trimmed();
}

// WCAG's relative luminance of a colour, 0 (black) to 1 (white).
double relativeLuminance(const QColor& colour) {
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// A dialog that fixes its ground fixes the ink written straight on it too (labels, frames'
// captions, check boxes): black or white, whichever reads better there. With the platform's
// ink a dark desktop theme would write light text on the device's white ground. Controls that
// fill their own field (edit boxes, lists, push buttons) keep the platform's colours, text and
// field alike.
QPalette paletteOnGround(const Colour& ground) {
    const QColor window(ground.r, ground.g, ground.b);
    // Black's contrast against the ground is (L + 0.05) / 0.05, white's 1.05 / (L + 0.05).
    const double luminance = relativeLuminance(window);
    const bool darkInk = (luminance + 0.05) * (luminance + 0.05) >= 1.05 * 0.05;
    const QColor ink = darkInk ? QColor(Qt::black) : QColor(Qt::white);
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, ink);
    }
    // A disabled label keeps the platform's faint ink, which reads as such on either ground.
    return palette;
}

// How far a label may stand from the control it names, in layout pixels.
constexpr int kLabelReach = 24;

}  // namespace

QString DialogPage::accessibleNameOf(std::size_t index) const {
    const std::vector<Control>& controls = dialog_.controls();
    const Control& control = controls[index];
    if (!control.accessibleName.empty()) {
        return toQString(control.accessibleName);
    }
    if (control.kind == ControlKind::ImageButton) {
        return toQString(control.toolTip.empty() ? control.text : control.toolTip);
    }
    if (!takesInput(control.kind)) {
        return withoutMnemonic(control.text);
    }
    // The label beside it: on its left in the same row, else just above it; the nearest wins.
    const Rect& at = control.rect;
    const Control* best = nullptr;
    int bestDistance = kLabelReach + 1;
    for (const Control& other : controls) {
        if (&other == &control || !isLabel(other) || other.kind == ControlKind::GroupBox) {
            continue;
        }
        const Rect& label = other.rect;
        const bool sameRow = label.y < at.y + at.h && at.y < label.y + label.h;
        const bool sameColumn = label.x < at.x + at.w && at.x < label.x + label.w;
        int distance = kLabelReach + 1;
        if (sameRow && label.x + label.w <= at.x + 2) {
            distance = at.x - (label.x + label.w);
        } else if (sameColumn && label.y + label.h <= at.y + 2) {
            distance = at.y - (label.y + label.h);
        }
        if (distance >= -2 && distance < bestDistance) {
            bestDistance = distance;
            best = &other;
        }
    }
    if (best != nullptr) {
        return withoutMnemonic(best->text);
    }
    // Else the frame around it.
    for (const Control& other : controls) {
        const Rect& frame = other.rect;
        if (other.kind == ControlKind::GroupBox && isLabel(other) && frame.x <= at.x &&
            frame.y <= at.y && at.x + at.w <= frame.x + frame.w &&
            at.y + at.h <= frame.y + frame.h) {
            return withoutMnemonic(other.text);
        }
    }
    return QString();
}

std::vector<QWidget*> DialogPage::tabStops() const {
    std::vector<QWidget*> stops;
    const std::vector<int>& order = dialog_.tabOrder();
    if (!order.empty()) {
        for (const int id : order) {
            // A control not made yet has never shown, so Tab cannot stop there.
            const auto found = indexOf_.find(id);
            if (QWidget* made = found != indexOf_.end() ? madeWidget(found->second) : nullptr) {
                stops.push_back(made);
            }
        }
        return stops;
    }
    for (const auto& view : views_) {
        if (view && (view->widget()->focusPolicy() & Qt::TabFocus) != 0) {
            stops.push_back(view->widget());
        }
    }
    return stops;
}

void DialogPage::applyTabOrder() {
    const std::vector<int>& order = dialog_.tabOrder();
    if (tabOrderShown_ && order == shownTabOrder_) {
        return;
    }
    tabOrderShown_ = true;
    shownTabOrder_ = order;
    for (std::size_t i = 0; i < views_.size(); ++i) {
        if (views_[i]) {
            applyFocusPolicy(i, order);
        }
    }
}

void DialogPage::applyFocusPolicy(std::size_t index, const std::vector<int>& order) {
    Qt::FocusPolicy policy = ownFocusPolicy_[index];
    if (!order.empty()) {
        const int id = dialog_.controls()[index].id;
        const bool listed = std::find(order.begin(), order.end(), id) != order.end();
        // A listed image button is reached by Tab only; a click leaves the focus where it is.
        policy = !listed ? Qt::NoFocus : policy == Qt::NoFocus ? Qt::TabFocus : policy;
    }
    QWidget* widget = views_[index]->widget();
    if (widget->focusPolicy() != policy) {
        widget->setFocusPolicy(policy);
    }
}

void DialogPage::syncDialog() {
    const DialogHandler* handler = dialog_.handler();
    const std::optional<Colour> background =
        handler != nullptr ? handler->dialogBackground(dialog_) : std::nullopt;
    if (!backgroundKnown_ || background != shownBackground_) {
        backgroundKnown_ = true;
        shownBackground_ = background;
        setPalette(background.has_value() ? paletteOnGround(*background) : QPalette());
        setAutoFillBackground(true);
    }
    if (!dialogDirty_) {
        return;
    }
    dialogDirty_ = false;
    applyTabOrder();
    if (isEnabled() != (dialog_.isEnabled() && !blocked_)) {
        setEnabled(dialog_.isEnabled() && !blocked_);
    }
    if (dialog_.stackingOrder() != shownStacking_) {
        shownStacking_ = dialog_.stackingOrder();
        // Controls without a number share id -1; take them in creation order.
        const std::vector<Control>& controls = dialog_.controls();
        std::vector<bool> used(controls.size(), false);
        for (const int id : shownStacking_) {
            for (std::size_t i = 0; i < controls.size(); ++i) {
                if (!used[i] && controls[i].id == id) {
                    used[i] = true;
                    if (QWidget* made = madeWidget(i)) {
                        made->raise();
                    }
                    break;
                }
            }
        }
    }
    applyFocus();
}

void DialogPage::setBlocked(bool blocked) {
    if (blocked != blocked_) {
        blocked_ = blocked;
        dialogDirty_ = true;
        syncDialog();
    }
}

void DialogPage::applyFocus(bool again) {
    if (!again && dialog_.focusRequests() == shownFocusRequest_) {
        return;
    }
    shownFocusRequest_ = dialog_.focusRequests();
    shownFocus_ = dialog_.focus();
    if (QWidget* target = widgetOf(shownFocus_)) {
        target->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Nothing named: the keys come to the page, which passes them to the dialog.
    if (again && !isAncestorOf(QApplication::focusWidget())) {
        setFocus(Qt::OtherFocusReason);
    }
}

bool DialogPage::switchTab(int step) {
    for (const Control& control : dialog_.controls()) {
        if (control.kind != ControlKind::Tab || !control.visible || !control.enabled ||
            control.items.empty()) {
            continue;
        }
        const int count = static_cast<int>(control.items.size());
        const int from = control.selection < 0 ? 0 : control.selection;
        userSelected(control.id, ((from + step) % count + count) % count);
        return true;
    }
    return false;
}

bool DialogPage::dialogKey(const QKeyEvent& event) {
    if (blocked_ || !takesUserActions()) {
        return false;
    }
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (modifiers == Qt::ControlModifier ||
        modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
        switch (event.key()) {
            case Qt::Key_Tab:
                return switchTab(modifiers == Qt::ControlModifier ? 1 : -1);
            case Qt::Key_Backtab:
                return switchTab(-1);
            case Qt::Key_PageDown:
                return modifiers == Qt::ControlModifier && switchTab(1);
            case Qt::Key_PageUp:
                return modifiers == Qt::ControlModifier && switchTab(-1);
            default:
                return false;
        }
    }
    if (modifiers != Qt::NoModifier) {
        return false;
    }
    const bool overAnother = dialog_.parent() != nullptr;
    if (event.key() == Qt::Key_Escape) {
        if (!overAnother) {
            return false;
        }
        dialog_.userCommand(kResultCancel);
        host_.userActed();
        return true;
    }
    if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter) {
        return false;
    }
    // The focused push button, else the default one, else Done.
    if (const int focused = controlHolding(QApplication::focusWidget()); focused != 0) {
        const Control* control = dialog_.find(focused);
        if (control != nullptr && control->kind == ControlKind::PushButton) {
            userClicked(focused);
            return true;
        }
    }
    for (const Control& control : dialog_.controls()) {
        if (control.kind == ControlKind::PushButton &&
            (control.styles & resources::style::kDefault) != 0) {
            userClicked(control.id);
            return true;
        }
    }
    if (!overAnother) {
        return false;
    }
    dialog_.userCommand(kResultOk);
    host_.userActed();
    return true;
}

void DialogPage::keyPressEvent(QKeyEvent* event) {
    // A key the focused control left: the dialog manager's turn.
    if (dialogKey(*event)) {
        event->accept();
        return;
    }
    QFrame::keyPressEvent(event);
}

bool DialogPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (widget != nullptr && isAncestorOf(widget)) {
            scrollIntoView(*widget);
        }
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        // A selection begun in one text ends those of the others: Ctrl+C copies one of them.
        const auto* label = qobject_cast<const QLabel*>(watched);
        if (label != nullptr && label->parentWidget() == this) {
            keepOneSelection(label);
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress || blocked_ || !takesUserActions()) {
        return false;
    }
    // A key that a widget leaves travels on to its parents as the same event: it is offered
    // once, at its first receiver (the focused widget, or the window when nothing has focus).
    const QWidget* focused = QApplication::focusWidget();
    if (watched != (focused != nullptr ? focused : window())) {
        return false;
    }
    if (focused != nullptr && focused != this && !isAncestorOf(focused)) {
        return false;
    }
    const auto* keyEvent = static_cast<const QKeyEvent*>(event);
    // Switching tabs comes before any widget's own use of Tab and the page keys.
    if ((keyEvent->modifiers() & Qt::ControlModifier) != 0 &&
        (keyEvent->key() == Qt::Key_Tab || keyEvent->key() == Qt::Key_Backtab ||
         keyEvent->key() == Qt::Key_PageDown || keyEvent->key() == Qt::Key_PageUp) &&
        dialogKey(*keyEvent)) {
        return true;
    }
    // Copy takes what the user selected before the screen's own use of the key (on the
    // converter, the calculator display).
    if (keyEvent->matches(QKeySequence::Copy) && copySelectedText(focused)) {
        return true;
    }
    // Up and Down in a spinner's edit box press the spinner's arrows, as the handheld's
    // up-down controls do for the box they are attached to.
    if (keyEvent->key() == Qt::Key_Up || keyEvent->key() == Qt::Key_Down) {
        if (const int spinner = spinnerAttachedTo(controlHolding(focused)); spinner != 0) {
            userSpun(spinner, keyEvent->key() == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    std::optional<KeyPress> key = toKeyPress(*keyEvent);
    if (!key) {
        return false;
    }
    key->focus = controlHolding(focused);
    if (!dialog_.userKey(*key)) {
        return false;  // the widget handles it as usual
    }
    host_.userActed();
    return true;
}

int DialogPage::spinnerAttachedTo(int editId) const {
    if (editId == 0) {
        return 0;
    }
    for (const Control& control : dialog_.controls()) {
        if (control.kind == ControlKind::Spinner && control.buddy == editId && control.visible &&
            control.enabled) {
            return control.id;
        }
    }
    return 0;
}

int DialogPage::controlHolding(const QWidget* widget) const {
    const std::vector<Control>& controls = dialog_.controls();
    for (std::size_t i = 0; i < views_.size(); ++i) {
        const QWidget* own = madeWidget(i);
        if (own != nullptr && (own == widget || own->isAncestorOf(widget))) {
            return controls[i].id;
        }
    }
    return 0;
}

bool DialogPage::takesUserActions() const {
    return !closing_;
}

void DialogPage::afterUserAction(int id) {
    // Also when the model refused the action: the widget must show the model again.
    markDirty(id);
    host_.userActed();
}

void DialogPage::userClicked(int id) {
    if (!takesUserActions()) {
        return;
    }
    dialog_.userClick(id);
    afterUserAction(id);
}

void DialogPage::userSelected(int id, int index) {
    if (!takesUserActions()) {
        return;
    }
    dialog_.userSelect(id, index);
    afterUserAction(id);
}

void DialogPage::userTyped(int id, const QString& text) {
    if (!takesUserActions()) {
        return;
    }
    dialog_.userType(id, toWide(text));
    afterUserAction(id);
}

void DialogPage::userSetDate(int id, QDate date) {
    if (!takesUserActions()) {
        return;
    }
    DateTime value = dialog_.date(id);
    value.year = date.year();
    value.month = date.month();
    value.day = date.day();
    dialog_.userSetDate(id, value);
    afterUserAction(id);
}

void DialogPage::userSpun(int id, int delta) {
    if (!takesUserActions()) {
        return;
    }
    dialog_.userSpin(id, delta);
    afterUserAction(id);
}

void DialogPage::userDoubleClicked(int id) {
    if (!takesUserActions()) {
        return;
    }
    const Control* control = dialog_.find(id);
    // A list box reports double clicks only when it was made to notify.
    if (control != nullptr && (control->styles & resources::style::kNotify) != 0 &&
        control->visible && control->enabled && dialog_.isEnabled() && !dialog_.ended()) {
        dialog_.sendCommand(id, notify::kDoubleClick);
    }
    afterUserAction(id);
}

void DialogPage::calendarClosed(int id) {
    if (!takesUserActions()) {
        return;
    }
    if (dialog_.has(id) && !dialog_.ended()) {
        dialog_.sendNotify(id, Notification::DateCloseUp);
    }
    afterUserAction(id);
}

}  // namespace tallimer::platform::qt
