// The floors of the start-up benchmark: a Qt program that only opens a window of tallimer's
// opening size, empty or (with --text) showing one line of text, so that it pays for fonts
// as tallimer does. With TALLIMER_REPORT_SHOWN set it says when the window has first been
// painted ("shown" and the CLOCK_MONOTONIC nanoseconds) and exits, as tallimer does.
#include <time.h>

#include <cstdio>
#include <cstring>
#include <string>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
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
    const bool withText = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(480, 666);
    if (withText) {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new QLabel(QStringLiteral("1 Miles = 1.60934 Kilometers")));
    }
    window.show();
    ExposureWatch watch;
    if (qEnvironmentVariableIsSet("TALLIMER_REPORT_SHOWN") && window.windowHandle() != nullptr) {
        window.windowHandle()->installEventFilter(&watch);
    }
    return QApplication::exec();
}
