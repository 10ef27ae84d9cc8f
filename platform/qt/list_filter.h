#pragma once

#include <QObject>
#include <QString>

#include "platform/control.h"

class QComboBox;
class QLabel;

namespace tallimer::platform::qt {

// Typing into a drop-down's open list filters it: the rows the filter keeps stay shown and the
// first of them becomes current, so Enter picks it; Backspace takes back a letter, Escape
// shows the whole list again (a second Escape closes it). The typed text shows in the box
// above the list. A closed drop-down, or one without a filter, keeps Qt's own type-ahead.
class OpenListFilter : public QObject {
  public:
    explicit OpenListFilter(QComboBox* combo);

    void setFilter(ItemFilter filter) { filter_ = std::move(filter); }
    // What was typed into the open list; empty when it shows every row.
    const QString& typed() const { return typed_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Handles a key of the open list; true when it was the filter's.
    bool typeKey(const class QKeyEvent& key);
    void apply();
    void showTyped();
    void clear();

    QComboBox* combo_;
    QLabel* typedLabel_;
    ItemFilter filter_;
    QString typed_;
};

}  // namespace tallimer::platform::qt
