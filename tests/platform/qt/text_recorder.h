#pragma once

#include <vector>

#include <QRectF>
#include <QString>

class QWidget;

namespace tallimer::platform::qt::testing {

// One run of text a widget drew: the text, where its letters' ink lies and the area the
// painter let it draw in, both in the widget's own pixels.
struct DrawnText {
    QString text;
    QRectF ink;
    QRectF room;
    // Some of the ink shows and some lies outside the room: letters are cut off.
    bool cut() const;
};

// Paints `widget` alone (its children draw their own texts) into a recorder instead of pixels
// and returns every run of text it drew, in the order drawn.
std::vector<DrawnText> recordDrawnTexts(QWidget& widget);

}  // namespace tallimer::platform::qt::testing
