#pragma once

#include <QPointer>
#include <QWidget>

namespace tallimer::platform::qt {

// Set (true) on a widget that may hold the focus but gets no ring of its own.
inline constexpr const char* kNoFocusRingProperty = "tallimerNoFocusRing";

// The focus indicator: a frame around the widget that holds the keyboard focus in its window,
// drawn above every other widget in two tones (dark outside, light inside) so it shows on the
// light and the dark grounds of both looks. It takes no clicks.
class FocusRing : public QWidget {
  public:
    explicit FocusRing(QWidget* window);

    // Follows the window's focus widget to where it is now; hides when there is none.
    void place();
    QWidget* target() const { return target_; }

    // Room the ring takes on each side of its widget, in window pixels.
    static constexpr int kWidth = 4;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void watch(QWidget* widget);

    QPointer<QWidget> target_;
};

}  // namespace tallimer::platform::qt
