#pragma once

#include <QSize>
#include <QWidget>

#include "platform/qt/layout_scale.h"

class QStackedLayout;

namespace tallimer::platform::qt {

class CommandBar;
class DialogPage;

// What the window tells the platform.
class WindowEvents {
  public:
    virtual ~WindowEvents() = default;
    // The area that shows the device screen has a new size.
    virtual void screenAreaResized(QSize area) = 0;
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

// The program's window: the device screen scaled to fit, with the open dialogs stacked on it
// (the topmost takes the input), and the topmost dialog's command bar along the bottom.
class MainWindow : public QWidget {
  public:
    explicit MainWindow(WindowEvents& events);

    // Parents for the pages and for the command bars.
    QWidget* screenArea() const { return screenArea_; }
    QWidget* barArea() const { return barArea_; }
    void addBar(CommandBar* bar);

    // Places the pages, bottom to top, on a device screen of `layoutSize`; pages below the
    // top one take no input and those covered by a full-screen page are hidden.
    void arrange(QSize layoutSize, const std::vector<PagePlacement>& pages);
    const LayoutScale& scale() const { return scale_; }
    // The window size at which the device screen shows at `factor` times its size.
    QSize sizeForScale(QSize layoutSize, double factor) const;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    WindowEvents& events_;
    QWidget* screenArea_;
    QWidget* barArea_;
    QStackedLayout* bars_;
    LayoutScale scale_;
    bool watchingExposure_ = false;
    bool exposed_ = false;
};

}  // namespace tallimer::platform::qt
