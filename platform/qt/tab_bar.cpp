#include "platform/qt/tab_bar.h"

#include <algorithm>

#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QToolButton>

namespace tallimer::platform::qt {
namespace {

QColor toQColor(const Colour& colour) {
    return QColor(colour.r, colour.g, colour.b);
}

}  // namespace

TabBar::TabBar(QWidget* parent) : QTabBar(parent) {}

void TabBar::setColours(const std::optional<TabColours>& colours) {
    if (colours != colours_) {
        colours_ = colours;
        update();
    }
}

QSize TabBar::tabSizeHint(int index) const {
    const QFontMetrics metrics = fontMetrics();
    // Room of half a line on either side of the text keeps neighbouring labels apart.
    const int width = labelWidth(tabText(index)) + metrics.height();
    return QSize(width, std::max(height(), metrics.height() + 2));
}

int TabBar::labelWidth(const QString& label) const {
    auto found = labelWidths_.constFind(label);
    if (found == labelWidths_.constEnd()) {
        found = labelWidths_.insert(label, fontMetrics().horizontalAdvance(label));
    }
    return *found;
}

void TabBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        labelWidths_.clear();
    }
    QTabBar::changeEvent(event);
}

QRect TabBar::tabArea() const {
    QRect area = rect();
    for (const QToolButton* arrow : findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        if (!arrow->isVisibleTo(this)) {
            continue;
        }
        const QRect place = arrow->geometry();
        if (place.center().x() < area.center().x()) {
            area.setLeft(std::max(area.left(), place.right() + 1));
        } else {
            area.setRight(std::min(area.right(), place.left() - 1));
        }
    }
    return area;
}

QSize TabBar::minimumTabSizeHint(int index) const {
    // Labels are never cut short: the scroll buttons reach the tabs that do not fit.
    return tabSizeHint(index);
}

void TabBar::paintEvent(QPaintEvent* event) {
    if (!colours_) {
        QTabBar::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(colours_->background));
    // Tabs show only beside the scroll arrows, and a tab partly out of sight shows without its
    // label, which would be cut mid-letter.
    const QRect shown = tabArea();
    painter.setClipRect(shown);
    // The selected tab stands a little taller than the others and opens into what lies below.
    const int lowered = std::max(1, height() / 12);
    for (int i = 0; i < count(); ++i) {
        QRect tab = tabRect(i);
        if (!tab.isValid() || !event->rect().intersects(tab) || !shown.intersects(tab)) {
            continue;
        }
        const bool selected = i == currentIndex();
        const ControlColours& colours = selected ? colours_->selected : colours_->unselected;
        if (!selected) {
            tab.setTop(tab.top() + lowered);
        }
        painter.fillRect(tab, toQColor(colours.background));
        painter.setPen(toQColor(colours.text));
        if (tab.left() >= shown.left() && tab.right() <= shown.right()) {
            painter.drawText(tab, Qt::AlignCenter | Qt::TextSingleLine, tabText(i));
        }
        // Outline in the text's colour: left, top and right; closed below unless selected.
        const QRect& edge = tab;
        painter.drawLine(edge.topLeft(), edge.bottomLeft());
        painter.drawLine(edge.topLeft(), edge.topRight());
        painter.drawLine(edge.topRight(), edge.bottomRight());
        if (!selected) {
            painter.drawLine(edge.bottomLeft(), edge.bottomRight());
        }
    }
}

}  // namespace tallimer::platform::qt
