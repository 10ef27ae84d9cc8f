/*
 * Lays out the program's window as two areas, the pages' screen area and the command bar below it,
 * and passes resizes, leftover keys, close requests and the first painting on to a WindowEvents
 * listener. A resize is only reported here; the pages and bars move when arrange is called with
 * the device's screen size and the pages, bottom to top. That call also sets the scale that
 * scale() returns until the next one. A status line lies over the screen area, takes its place
 * from that area's geometry and hides on a timer.
 */
#include "platform/qt/main_window.h"

#include <algorithm>
#include <cmath>

#include <QCloseEvent>
#include <QLabel>
#include <QStackedLayout>
#include <QTimer>
#include <QWindow>

#include "platform/qt/command_bar.h"
#include "platform/qt/dialog_page.h"
#include "platform/qt/focus_ring.h"

namespace tallimer::platform::qt {
namespace {

// How long the status line stays: long enough to read a sentence twice.
constexpr int kStatusShownMs = 8000;

// A dialog smaller than the screen sits in its middle, as the shell centres it.
Rect placeOnScreen(const Rect& dialog, QSize screen) {
    const int width = std::min(dialog.w, screen.width());
    const int height = std::min(dialog.h, screen.height());
    return Rect{(screen.width() - width) / 2, (screen.height() - height) / 2, width, height};
}

// Also true of a dialog larger than the screen, since placeOnScreen has cut it by then: 300 by 400
// on a screen of 240 by 294 is placed at 0, 0 with the screen's own size.
bool coversScreen(const Rect& placed, QSize screen) {
    return placed.x == 0 && placed.y == 0 && placed.w == screen.width() &&
           placed.h == screen.height();
}

}  // namespace

MainWindow::MainWindow(WindowEvents& events)
    : events_(events),
      screenArea_(new QWidget(this)),
      barArea_(new QWidget(this)),
      bars_(new QStackedLayout(barArea_)),
      focusRing_(new FocusRing(this)),
      statusLine_(new QLabel(this)),
      statusTimer_(new QTimer(this)) {
    statusLine_->setAttribute(Qt::WA_TransparentForMouseEvents);
    statusLine_->setAutoFillBackground(true);
    statusLine_->setBackgroundRole(QPalette::ToolTipBase);
    statusLine_->setForegroundRole(QPalette::ToolTipText);
    statusLine_->setTextFormat(Qt::PlainText);
    statusLine_->setMargin(4);
    statusLine_->hide();
    statusTimer_->setSingleShot(true);
    statusTimer_->setInterval(kStatusShownMs);
    connect(statusTimer_, &QTimer::timeout, statusLine_, &QWidget::hide);
}

// Placed before it is shown, because resizeEvent moves the line only while it is visible. Starting
// a running timer restarts it, so a second message gets its full time.
void MainWindow::showStatus(const QString& text) {
    statusLine_->setText(text);
    statusLine_->setAccessibleName(text);
    placeStatusLine();
    statusLine_->show();
    statusLine_->raise();
    statusTimer_->start();
}

void MainWindow::placeStatusLine() {
    const QRect area = screenArea_->geometry();
    const int height = statusLine_->sizeHint().height();
    statusLine_->setGeometry(area.x(), area.bottom() + 1 - height, area.width(), height);
}

void MainWindow::addBar(CommandBar* bar) {
    bars_->addWidget(bar);
}

QSize MainWindow::sizeForScale(QSize screenSize, double factor) {
    const QSize shown = windowShapeOf(screenSize);
    return QSize(static_cast<int>(std::lround(shown.width() * factor)),
                 static_cast<int>(std::lround(shown.height() * factor)));
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Reported first, so that the status line is placed by the screen area as the listener leaves
    // it.
    events_.windowResized(size());
    if (statusLine_->isVisible()) {
        placeStatusLine();
    }
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    events_.keyLeftOver(*event);
}

void MainWindow::arrange(QSize screenSize, const std::vector<PagePlacement>& pages) {
    const LayoutScale fitted = LayoutScale::fit(windowShapeOf(screenSize), size());
    const QSize layoutSize = workingAreaOf(screenSize);
    const int barHeight = std::max(1, fitted.length(kDeviceMenuBarHeight));
    const int areaHeight = std::max(0, height() - barHeight);
    if (screenArea_->geometry() != QRect(0, 0, width(), areaHeight)) {
        screenArea_->setGeometry(0, 0, width(), areaHeight);
    }
    if (barArea_->geometry() != QRect(0, areaHeight, width(), barHeight)) {
        barArea_->setGeometry(0, areaHeight, width(), barHeight);
    }
    // The working area rests on the command bar, as on the device.
    scale_ = LayoutScale(fitted.factor(), QPoint(fitted.origin().x(),
                                                 areaHeight - fitted.length(layoutSize.height())));
    // Same factor but no origin: scale_ positions the page itself, and what lies inside it counts
    // from the page's own corner.
    const LayoutScale pageScale(scale_.factor(), QPoint(0, 0));
    // All rectangles are worked out before any page is touched, since whether a page is covered
    // depends on the ones above it.
    std::vector<Rect> placed;
    placed.reserve(pages.size());
    for (const PagePlacement& page : pages) {
        placed.push_back(placeOnScreen(page.rect, layoutSize));
    }
    for (std::size_t i = 0; i < pages.size(); ++i) {
        DialogPage* page = pages[i].page;
        const bool top = i + 1 == pages.size();
        const bool fullScreen = coversScreen(placed[i], layoutSize);
        // Looks only at the pages above: with a dialog, a full-screen page and a small dialog on
        // top, the first is hidden and the other two show. For the top page the range is empty, so
        // it is never hidden.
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
        pages[i].bar->setScale(scale_.factor());
        if (top) {
            page->raise();
            bars_->setCurrentWidget(pages[i].bar);
        }
    }
    focusRing_->place();
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The native window behind windowHandle() may not exist until the window is shown; the flag
    // keeps later shows from installing the filter again.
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
