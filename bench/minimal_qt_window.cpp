// The baseline of the start-up benchmark: a Qt program that only opens an empty window of
// tallimer's opening size. With TALLIMER_REPORT_SHOWN set it says when the window has first
// been painted ("shown" and the CLOCK_MONOTONIC nanoseconds) and exits, as tallimer does.
#include <time.h>

#include <cstdio>
#include <string>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

class ExposureWatch : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Expose) {
            seen_ = true;
            // The exposure paints the window; once that is done it is on the screen.
            QTimer::singleShot(0, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                const long long nanoseconds =
                    static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
                std::fputs(("shown " + std::to_string(nanoseconds) + "\n").c_str(), stdout);
                std::fflush(stdout);
                QApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool seen_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(480, 666);
    window.show();
    ExposureWatch watch;
    if (qEnvironmentVariableIsSet("TALLIMER_REPORT_SHOWN") && window.windowHandle() != nullptr) {
        window.windowHandle()->installEventFilter(&watch);
    }
    return QApplication::exec();
}
