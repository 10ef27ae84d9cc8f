#include <algorithm>
#include <cstdint>
#include <optional>

#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>

#include "platform/qt/control_view_base.h"
#include "platform/qt/control_view_kinds.h"
#include "platform/qt/list_filter.h"
#include "platform/qt/program_style.h"
#include "platform/qt/tab_bar.h"

namespace tallimer::platform::qt {
namespace {

// Height of a closed drop-down list on the device; its template rectangle also counts the
// open list below it.
constexpr int kDropDownHeight = 20;
// Height of one line of a drop-down's open list, to turn the template's list height into
// a number of lines.
constexpr int kDropDownLineHeight = 14;

QStringList itemTexts(const ItemList& items) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i) {
        texts.append(toQString(items.text(i)));
    }
    return texts;
}

// A drop-down's items read straight from the control model, only the rows the open list
// shows and when it shows them: a picker of a million units is neither copied nor measured.
class ItemListModel final : public QAbstractListModel {
  public:
    using QAbstractListModel::QAbstractListModel;

    // Shows the items; a list whose revision was shown already is not shown again.
    void show(const ItemList& items) {
        if (items_ == &items && revision_ == items.revision()) {
            return;
        }
        beginResetModel();
        items_ = &items;
        revision_ = items.revision();
        rows_ = static_cast<int>(items.size());
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole && role != Qt::EditRole) {
            return {};
        }
        // The model may have changed since the last reset: rows past its end show nothing
        // until the view catches up.
        const auto row = static_cast<std::size_t>(index.row());
        if (items_ == nullptr || !index.isValid() || row >= items_->size()) {
            return {};
        }
        return toQString(items_->text(row));
    }

  private:
    const ItemList* items_ = nullptr;
    std::uint64_t revision_ = 0;
    int rows_ = 0;
};

// The list drops down below the box, as the device's drop-downs do, showing at most the
// visible rows. (The popup that some styles put over the box instead measures every row
// before it opens, which takes seconds for a large currency file.)
class DropDownView : public ControlViewBase {
  public:
    DropDownView(const Control& control, QWidget* parent, ControlActions& actions)
        : ControlViewBase(new QComboBox(parent), control.id, actions),
          combo_(static_cast<QComboBox*>(widget())),
          model_(new ItemListModel(combo_)),
          filter_(new OpenListFilter(combo_)) {
        combo_->setModel(model_);
        // Every row is one line of the same font: the open list lays out the rows it shows
        // without asking each of the others for its size.
        if (auto* list = qobject_cast<QListView*>(combo_->view())) {
            list->setUniformItemSizes(true);
        }
        combo_->setMaxVisibleItems(std::clamp(control.rect.h / kDropDownLineHeight, 5, 20));
        // Sizes come from the layout; measuring every item for a size hint is wasted work.
        combo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // activated comes from the user only (mouse, arrow keys or typed letters).
        QObject::connect(combo_, &QComboBox::activated, combo_,
                         [this](int index) { this->actions().userSelected(id(), index); });
    }

  protected:
    void syncState(const Control& control, const ViewContext& context) override {
        model_->show(control.items);
        filter_->setFilter(control.itemFilter);
        if (combo_->currentIndex() != control.selection) {
            combo_->setCurrentIndex(control.selection);
        }
        syncListColours(context.colours);
    }

    // Once placed, whether the chosen item shows whole in the box.
    void fitText(const Control&) override {
        QStyleOptionComboBox option;
        option.initFrom(combo_);
        option.subControls = QStyle::SC_All;
        const QRect field = combo_->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                            QStyle::SC_ComboBoxEditField, combo_);
        const QString whole = combo_->currentText();
        shortened_ =
            dropDownLabel(whole, combo_->fontMetrics(), field.width()) != whole ? whole : QString();
    }

    QString shortenedText() const override { return shortened_; }

    QRect placeFor(const Control& control, const ViewContext& context) const override {
        Rect closed = control.rect;
        closed.h = std::min(closed.h, kDropDownHeight);
        return context.scale.toWindow(closed);
    }

  private:
    // The list that drops down is a window of its own, which the style gives the colours of
    // a menu; the colours the dialog asks for the list part are set on it directly.
    void syncListColours(const std::optional<ControlColours>& colours) {
        if (listColoursShown_ && shownListColours_ == colours) {
            return;
        }
        listColoursShown_ = true;
        shownListColours_ = colours;
        QAbstractItemView* list = combo_->view();
        if (!colours) {
            list->setPalette(QPalette());
            return;
        }
        QPalette palette = list->palette();
        const QColor text(colours->text.r, colours->text.g, colours->text.b);
        const QColor background(colours->background.r, colours->background.g,
                                colours->background.b);
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::Text, text);
            palette.setColor(group, QPalette::WindowText, text);
            palette.setColor(group, QPalette::Base, background);
            palette.setColor(group, QPalette::Window, background);
        }
        list->setPalette(palette);
    }

    QComboBox* combo_;
    ItemListModel* model_;
    OpenListFilter* filter_;
    QString shortened_;
    bool listColoursShown_ = false;
    std::optional<ControlColours> shownListColours_;
};

class ListBoxView : public ControlViewBase {
  public:
    ListBoxView(const Control& control, QWidget* parent, ControlActions& actions)
        : ControlViewBase(new QListWidget(parent), control.id, actions),
          list_(static_cast<QListWidget*>(widget())) {
        // The program's own selections run with the signals blocked. The selection, not the
        // current row, is what the user chose: the keyboard focus alone makes the first row
        // current without selecting it.
        QObject::connect(list_, &QListWidget::itemSelectionChanged, list_,
                         [this] { this->actions().userSelected(id(), selectedRow()); });
        QObject::connect(list_, &QListWidget::itemDoubleClicked, list_,
                         [this] { this->actions().userDoubleClicked(id()); });
    }

  protected:
    void syncState(const Control& control, const ViewContext&) override {
        if (shownRevision_ != control.items.revision()) {
            shownRevision_ = control.items.revision();
            list_->clear();
            list_->addItems(itemTexts(control.items));
        }
        if (selectedRow() != control.selection) {
            if (control.selection < 0) {
                list_->clearSelection();
            }
            list_->setCurrentRow(control.selection);
        }
    }

  private:
    int selectedRow() const {
        const QList<QListWidgetItem*> selected = list_->selectedItems();
        return selected.isEmpty() ? -1 : list_->row(selected.front());
    }

    QListWidget* list_;
    std::optional<std::uint64_t> shownRevision_;
};

// The tab row. A tab bar always has a current tab while it has tabs, but the model may have
// none selected, so a click counts whenever it names another tab than the model's.
class TabView : public ControlViewBase {
  public:
    TabView(const Control& control, QWidget* parent, ControlActions& actions)
        : ControlViewBase(new TabBar(parent), control.id, actions),
          tabs_(static_cast<TabBar*>(widget())) {
        tabs_->setUsesScrollButtons(true);
        tabs_->setExpanding(false);
        tabs_->setElideMode(Qt::ElideNone);
        tabs_->setDrawBase(false);
        // The bar's own scroll arrows are for the mouse; Ctrl+Tab and Ctrl+PgDn move the tabs.
        for (QToolButton* arrow : tabs_->findChildren<QToolButton*>()) {
            arrow->setFocusPolicy(Qt::NoFocus);
        }
        const auto choose = [this](int index) {
            if (index >= 0 && index != modelSelection_) {
                this->actions().userSelected(id(), index);
            }
        };
        QObject::connect(tabs_, &QTabBar::tabBarClicked, tabs_, choose);
        QObject::connect(tabs_, &QTabBar::currentChanged, tabs_, choose);
    }

  protected:
    void syncState(const Control& control, const ViewContext& context) override {
        tabs_->setColours(context.tabColours);
        const int count = static_cast<int>(control.items.size());
        if (shownRevision_ != control.items.revision()) {
            shownRevision_ = control.items.revision();
            while (tabs_->count() > 0) {
                tabs_->removeTab(tabs_->count() - 1);
            }
            for (std::size_t i = 0; i < control.items.size(); ++i) {
                tabs_->addTab(toQString(control.items.text(i)));
            }
        }
        modelSelection_ = control.selection;
        if (control.selection >= 0 && control.selection < count &&
            tabs_->currentIndex() != control.selection) {
            tabs_->setCurrentIndex(control.selection);
        }
    }

  private:
    TabBar* tabs_;
    std::optional<std::uint64_t> shownRevision_;
    int modelSelection_ = -1;
};

}  // namespace

std::unique_ptr<ControlView> makeListView(const Control& control, QWidget* parent,
                                          ControlActions& actions) {
    switch (control.kind) {
        case ControlKind::ListBox:
            return std::make_unique<ListBoxView>(control, parent, actions);
        case ControlKind::Tab:
            return std::make_unique<TabView>(control, parent, actions);
        default:
            return std::make_unique<DropDownView>(control, parent, actions);
    }
}

}  // namespace tallimer::platform::qt
