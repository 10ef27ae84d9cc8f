#pragma once

#include <optional>

#include <QHash>
#include <QString>
#include <QTabBar>

#include "platform/dialog_handler.h"

namespace tallimer::platform::qt {

// The row of tabs. Every tab is as high as the bar and as wide as its text with some room.
// With colours from the dialog's handler the bar is owner-drawn: the area behind the tabs is
// erased with the background colour, the selected tab is filled with its colour and the others
// with theirs, each with its text centred (a tab partly hidden by the scroll arrows or the bar's
// end shows without its text); without, the style draws it.
class TabBar : public QTabBar {
  public:
    explicit TabBar(QWidget* parent);

    void setColours(const std::optional<TabColours>& colours);
    const std::optional<TabColours>& colours() const { return colours_; }

  protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    int labelWidth(const QString& label) const;
    // Where tabs show: the bar less its scroll arrows.
    QRect tabArea() const;

    std::optional<TabColours> colours_;
    // The bar asks every tab's size again whenever one is added or the bar is laid out: each
    // label is measured once per font.
    mutable QHash<QString, int> labelWidths_;
};

}  // namespace tallimer::platform::qt
