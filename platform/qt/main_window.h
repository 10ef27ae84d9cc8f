#pragma once

#include <QSize>
#include <QWidget>
#include <vector>

#include "platform/qt/layout_scale.h"

class QKeyEvent;
class QLabel;
class QTimer;
class QStackedLayout;

namespace tallimer::platform::qt {

class CommandBar;
class DialogPage;
class FocusRing;

// What the window tells the platform.
class WindowEvents {
  public:
    virtual ~WindowEvents() = default;
    // The inside of the window (device screen and command bar) has a new size.
    virtual void windowResized(QSize inside) = 0;
    // A key that no widget took, with the focus outside the pages (on the command bar, or
    // nowhere): the top dialog may want it.
    virtual void keyLeftOver(QKeyEvent& event) = 0;
    // The user (or the desktop) asks to close the window.
    virtual void windowCloseRequested() = 0;
    // The window has been painted on the screen for the first time.
    virtual void windowFirstShown() = 0;
};

// One page of the window: a dialog's widgets, its command bar and where it sits in the layout.
struct PagePlacement {
    DialogPage* page = nullptr;
    CommandBar* bar = nullptr;
    Rect rect;  // layout pixels within the device screen
};

// The program's window: the device screen's working area scaled to fit, with the open dialogs
// stacked on it (the topmost takes the input), and right below it the topmost dialog's command
// bar, scaled alike, where the device has its menu bar. Room the shape leaves over lies beside
// and above the screen, never between the screen and the bar.
class MainWindow : public QWidget {
  public:
    explicit MainWindow(WindowEvents& events);

    // Parents for the pages and for the command bars.
    QWidget* screenArea() const { return screenArea_; }
    QWidget* barArea() const { return barArea_; }
    void addBar(CommandBar* bar);

    // Places the pages, bottom to top, on the working area of a device screen of
    // `screenSize`; pages below the top one take no input and those covered by a full-screen
    // page are hidden.
    void arrange(QSize screenSize, const std::vector<PagePlacement>& pages);
    const LayoutScale& scale() const { return scale_; }
    // The window size at which a device screen of `screenSize` shows at `factor` times its size.
    static QSize sizeForScale(QSize screenSize, double factor);
    FocusRing* focusRing() const { return focusRing_; }
    // The status line: `text` along the bottom of the screen area, above the command bar, for
    // a few seconds. It takes no clicks, so nothing under it is out of reach meanwhile.
    void showStatus(const QString& text);
    QLabel* statusLine() const { return statusLine_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void placeStatusLine();

    WindowEvents& events_;
    QWidget* screenArea_;
    QWidget* barArea_;
    QStackedLayout* bars_;
    FocusRing* focusRing_;
    QLabel* statusLine_;
    QTimer* statusTimer_;
    LayoutScale scale_;
    bool watchingExposure_ = false;
    bool exposed_ = false;
};

}  // namespace tallimer::platform::qt
