/*
 * Paints a two-state picture button: the setters store bitmaps, size and held state, asking for a
 * repaint only when a value changes, and paintEvent draws from that state, or a styled text button
 * if the pixmap is null.
 */
#include "platform/qt/bitmap_button.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

#include "platform/qt/images.h"

namespace tallimer::platform::qt {

BitmapButton::BitmapButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void BitmapButton::setBitmaps(int upBitmap, int downBitmap) {
    if (upBitmap != upBitmap_ || downBitmap != downBitmap_) {
        upBitmap_ = upBitmap;
        downBitmap_ = downBitmap;
        update();
    }
}

void BitmapButton::setImageSize(QSize imageSize) {
    if (imageSize != imageSize_) {
        imageSize_ = imageSize;
        update();
    }
}

void BitmapButton::setHeld(bool held) {
    if (held != held_) {
        held_ = held;
        update();
    }
}

int BitmapButton::shownBitmap() const {
    // Groups as (held_ || isDown()), so releasing the mouse does not lift a button the program
    // holds.
    return held_ || isDown() ? downBitmap_ : upBitmap_;
}

QSize BitmapButton::sizeHint() const {
    // A default QSize is -1 by -1, hence invalid, until setImageSize supplies a real one.
    return imageSize_.isValid() ? imageSize_ : QSize(16, 16);
}

void BitmapButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPixmap picture = bitmapPixmap(shownBitmap(), imageSize_, devicePixelRatioF());
    if (!picture.isNull()) {
        painter.drawPixmap(0, 0, picture);
        return;
    }
    // No drawing for this bitmap: a plain button with the text, so it stays usable.
    QStyleOptionButton option;
    option.initFrom(this);
    option.text = text();
    option.state |= held_ || isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}

// Qt sends press, release, double click, release; taking the third as a press lets the last
// release emit clicked again.
void BitmapButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second click of a double click is a press like the first.
    mousePressEvent(event);
}

}  // namespace tallimer::platform::qt
