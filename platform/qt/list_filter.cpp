/*
 * Narrows the open list of a combo box while the user types. eventFilter watches the list's view
 * and its popup window and passes key presses to typeKey, which edits typed_. apply then asks
 * filter_ which rows match, hides the others and moves the current row, and showTyped lays the
 * text over the combo's edit field. When the popup hides, clear undoes this, so the next opening
 * starts with the whole list. While filter_ is unset, keys take their usual way.
 */
#include "platform/qt/list_filter.h"

#include <algorithm>
#include <vector>

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "platform/qt/control_view_base.h"

namespace tallimer::platform::qt {

OpenListFilter::OpenListFilter(QComboBox* combo)
    : QObject(combo), combo_(combo), typedLabel_(new QLabel(combo)) {
    // Filled, so that the combo's own text does not show through beneath the typed text.
    typedLabel_->setAutoFillBackground(true);
    typedLabel_->setBackgroundRole(QPalette::Base);
    typedLabel_->setForegroundRole(QPalette::Text);
    typedLabel_->hide();
    // The list's keys reach the view; the list closing hides the window that holds it.
    combo_->view()->installEventFilter(this);
    combo_->view()->window()->installEventFilter(this);
}

bool OpenListFilter::eventFilter(QObject* watched, QEvent* event) {
    // Installing the same filter again moves it to the front and does not make it run twice, so
    // this can be repeated at each opening.
    if (event->type() == QEvent::Show && watched == combo_->view()->window()) {
        // Ahead of the list's own key handling (Escape, Enter), which Qt may have installed
        // after us: the filter installed last runs first.
        combo_->view()->installEventFilter(this);
    } else if (event->type() == QEvent::Hide && watched == combo_->view()->window()) {
        clear();
    } else if (watched == combo_->view() && filter_ && !typed_.isEmpty() &&
               event->type() == QEvent::ShortcutOverride &&
               static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // The list would close on Escape before the key arrives: while filtered, it is ours.
        event->accept();
        // Once the override is accepted, Qt delivers Escape as an ordinary KeyPress, and typeKey
        // then empties the filter.
        return true;
    } else if (event->type() == QEvent::KeyPress && watched == combo_->view() && filter_) {
        return typeKey(static_cast<const QKeyEvent&>(*event));
    }
    return QObject::eventFilter(watched, event);
}

// True uses the key up; false lets the list act on it, as for arrow keys or Enter on a match. So
// the first Escape empties the typed text and the next one reaches the list.
bool OpenListFilter::typeKey(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Escape:
            if (typed_.isEmpty()) {
                return false;
            }
            typed_.clear();
            apply();
            return true;
        case Qt::Key_Backspace:
            if (!typed_.isEmpty()) {
                typed_.chop(1);
                apply();
            }
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Nothing matches: nothing to pick.
            return !typed_.isEmpty() && !combo_->view()->currentIndex().isValid();
        default:
            break;
    }
    const QString text = key.text();
    const bool printable = !text.isEmpty() && std::all_of(text.begin(), text.end(),
                                                          [](QChar c) { return c.isPrint(); });
    if (!printable || (key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) != 0) {
        return false;
    }
    // A first blank is no filter yet.
    if (typed_.isEmpty() && text.trimmed().isEmpty()) {
        return true;
    }
    typed_ += text;
    apply();
    return true;
}

void OpenListFilter::apply() {
    auto* list = qobject_cast<QListView*>(combo_->view());
    QAbstractItemModel* model = combo_->model();
    if (list == nullptr || model == nullptr) {
        return;
    }
    const int rows = model->rowCount();
    // With nothing typed, each row starts as kept and filter_ is not asked. Otherwise rows start
    // as hidden and the answer switches them on, in whatever order it comes: for 5 rows and an
    // answer of 3, 1, 9, rows 1 and 3 show, 9 is skipped, and row 1 becomes current.
    std::vector<bool> kept(static_cast<std::size_t>(rows), typed_.isEmpty());
    if (!typed_.isEmpty()) {
        for (const int row : filter_(toWide(typed_))) {
            if (row >= 0 && row < rows) {
                kept[static_cast<std::size_t>(row)] = true;
            }
        }
    }
    int first = -1;
    for (int row = 0; row < rows; ++row) {
        const bool shown = kept[static_cast<std::size_t>(row)];
        if (list->isRowHidden(row) == shown) {
            list->setRowHidden(row, !shown);
        }
        if (shown && first < 0) {
            first = row;
        }
    }
    // The whole list again: back on the chosen row, as it opened.
    const int current =
        typed_.isEmpty() && combo_->currentIndex() >= 0 ? combo_->currentIndex() : first;
    // When no row matches, the current index is made invalid, which is what typeKey tests on
    // Enter.
    list->setCurrentIndex(current >= 0 ? model->index(current, 0) : QModelIndex());
    if (current >= 0) {
        list->scrollTo(model->index(current, 0));
    }
    showTyped();
}

void OpenListFilter::showTyped() {
    if (typed_.isEmpty()) {
        typedLabel_->hide();
        return;
    }
    // The style is asked each time, so the label follows the combo's present size and leaves its
    // arrow uncovered.
    QStyleOptionComboBox option;
    option.initFrom(combo_);
    option.subControls = QStyle::SC_All;
    const QRect field = combo_->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                        QStyle::SC_ComboBoxEditField, combo_);
    typedLabel_->setFont(combo_->font());
    typedLabel_->setGeometry(field);
    typedLabel_->setText(typed_);
    typedLabel_->show();
    typedLabel_->raise();
}

void OpenListFilter::clear() {
    // Empty text means no row is hidden, since apply shows them all again when the last character
    // goes.
    if (typed_.isEmpty()) {
        return;
    }
    typed_.clear();
    if (auto* list = qobject_cast<QListView*>(combo_->view())) {
        for (int row = 0; row < combo_->model()->rowCount(); ++row) {
            list->setRowHidden(row, false);
        }
    }
    typedLabel_->hide();
}

}  // namespace tallimer::platform::qt
