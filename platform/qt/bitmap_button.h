#pragma once

#include <QAbstractButton>
#include <QSize>

namespace tallimer::platform::qt {

// An owner-drawn image button: shows its released or its pressed bitmap at the top left
// corner, at the bitmap's own size in layout pixels times the layout scale, and draws nothing
// else (what lies behind shows where the bitmap does not reach). Held down by the mouse or by
// the program, it shows the pressed bitmap. A double click counts as a second press, so quick
// repeated taps each count. Without a bitmap it shows its text on a plain button face.
class BitmapButton : public QAbstractButton {
  public:
    explicit BitmapButton(QWidget* parent);

    // The bitmaps to show released and pressed; 0: none.
    void setBitmaps(int upBitmap, int downBitmap);
    int upBitmap() const { return upBitmap_; }
    int downBitmap() const { return downBitmap_; }
    // The bitmap is drawn at `imageSize` widget pixels.
    void setImageSize(QSize imageSize);
    // The program holds the button in its pressed state.
    void setHeld(bool held);
    // The bitmap the button shows at the moment.
    int shownBitmap() const;

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    int upBitmap_ = 0;
    int downBitmap_ = 0;
    QSize imageSize_;
    bool held_ = false;
};

}  // namespace tallimer::platform::qt
