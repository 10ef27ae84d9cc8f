#include "platform/qt/main_window.h"

#include <algorithm>

#include <QCloseEvent>
#include <QStackedLayout>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/qt/command_bar.h"
#include "platform/qt/dialog_page.h"

namespace tallimer::platform::qt {
namespace {

// The part of the window that shows the device screen; it reports its size.
class ScreenArea : public QWidget {
  public:
    ScreenArea(WindowEvents& events, QWidget* parent) : QWidget(parent), events_(events) {}

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        events_.screenAreaResized(size());
    }

  private:
    WindowEvents& events_;
};

// A dialog smaller than the screen sits in its middle, as the shell centres it.
Rect placeOnScreen(const Rect& dialog, QSize screen) {
    const int width = std::min(dialog.w, screen.width());
    const int height = std::min(dialog.h, screen.height());
    return Rect{(screen.width() - width) / 2, (screen.height() - height) / 2, width, height};
}

bool coversScreen(const Rect& placed, QSize screen) {
    return placed.x == 0 && placed.y == 0 && placed.w == screen.width() &&
           placed.h == screen.height();
}

}  // namespace

MainWindow::MainWindow(WindowEvents& events)
    : events_(events),
      screenArea_(new ScreenArea(events, this)),
      barArea_(new QWidget(this)),
      bars_(new QStackedLayout(barArea_)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(screenArea_, 1);
    layout->addWidget(barArea_, 0);
    screenArea_->setMinimumSize(60, 60);
    // One height for every dialog's bar, so the screen keeps its scale as dialogs come and go.
    QToolButton sample;
    sample.setText(QStringLiteral("&Menu"));
    sample.setAutoRaise(true);
    barArea_->setFixedHeight(sample.sizeHint().height() + 2 * kCommandBarMargin);
}

void MainWindow::addBar(CommandBar* bar) {
    bars_->addWidget(bar);
}

QSize MainWindow::sizeForScale(QSize layoutSize, double factor) const {
    const int barHeight = barArea_->minimumHeight();
    return QSize(static_cast<int>(layoutSize.width() * factor),
                 static_cast<int>(layoutSize.height() * factor) + barHeight);
}

void MainWindow::arrange(QSize layoutSize, const std::vector<PagePlacement>& pages) {
    scale_ = LayoutScale::fit(layoutSize, screenArea_->size());
    const LayoutScale pageScale(scale_.factor(), QPoint(0, 0));
    std::vector<Rect> placed;
    placed.reserve(pages.size());
    for (const PagePlacement& page : pages) {
        placed.push_back(placeOnScreen(page.rect, layoutSize));
    }
    for (std::size_t i = 0; i < pages.size(); ++i) {
        DialogPage* page = pages[i].page;
        const bool top = i + 1 == pages.size();
        const bool fullScreen = coversScreen(placed[i], layoutSize);
        const bool covered =
            std::any_of(placed.begin() + static_cast<long>(i) + 1, placed.end(),
                        [&](const Rect& r) { return coversScreen(r, layoutSize); });
        const QFrame::Shape frame = fullScreen ? QFrame::NoFrame : QFrame::Box;
        if (page->frameShape() != frame) {
            page->setFrameShape(frame);
        }
        page->setGeometry(scale_.toWindow(placed[i]));
        page->setScale(pageScale);
        page->setBlocked(!top);
        page->setVisible(!covered);
        if (top) {
            page->raise();
            bars_->setCurrentWidget(pages[i].bar);
        }
    }
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!watchingExposure_ && windowHandle() != nullptr) {
        watchingExposure_ = true;
        windowHandle()->installEventFilter(this);
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (!exposed_ && watched == windowHandle() && event->type() == QEvent::Expose) {
        exposed_ = true;
        // The exposure paints the window; once that is done the window is on the screen.
        QTimer::singleShot(0, this, [this] { events_.windowFirstShown(); });
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The platform decides: the program closes through its normal shutdown, if at all.
    event->ignore();
    events_.windowCloseRequested();
}

}  // namespace tallimer::platform::qt
