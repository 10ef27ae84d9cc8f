// tallimer-clipboard: puts one text on the desktop's clipboard for the search service, which
// has no window of its own, and holds it until another program takes the clipboard.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <QClipboard>
#include <QGuiApplication>
#include <QString>
#include <QTimer>

namespace {

// A result is a short number; anything longer or with control characters is not ours.
constexpr int kMaxTextLength = 256;
// The clipboard is held at most this long: by then the text has been pasted or forgotten, and
// a desktop's clipboard manager has kept its own copy.
constexpr int kHoldMs = 60 * 60 * 1000;

bool acceptable(const QString& text) {
    if (text.isEmpty() || text.size() > kMaxTextLength) {
        return false;
    }
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control) {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3 || std::string_view(argv[1]) != "--") {
        std::fputs("Usage: tallimer-clipboard -- TEXT\n", stderr);
        return 2;
    }
    const QString text = QString::fromUtf8(argv[2]);
    if (!acceptable(text)) {
        std::fputs("tallimer-clipboard: not a text to copy\n", stderr);
        return 2;
    }
    // Without a window a Wayland client may not set the clipboard; through XWayland it may,
    // and the compositor hands X11's clipboard on to Wayland's programs.
    const char* display = std::getenv("DISPLAY");
    if (display != nullptr && *display != '\0') {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QGuiApplication application(argc, argv);
    // Offscreen and minimal platforms keep a clipboard no other program can read.
    const QString platform = QGuiApplication::platformName();
    if (platform != QStringLiteral("xcb") && !platform.startsWith(QStringLiteral("wayland"))) {
        std::fputs("tallimer-clipboard: no desktop clipboard on this display\n", stderr);
        return 1;
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(text, QClipboard::Clipboard);
    if (!clipboard->ownsClipboard()) {
        std::fputs("tallimer-clipboard: the clipboard could not be taken\n", stderr);
        return 1;
    }
    // Any change from here on is another program's: Qt reports our own taking of the clipboard
    // only from setText above. Asking ownsClipboard() here would be a race: the notice that a
    // program took the clipboard can come before the selection clear that updates it, and a
    // program that pasted once and quit leaves no owner, so the clear would change nothing.
    QObject::connect(clipboard, &QClipboard::changed, &application, [](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard) {
            QGuiApplication::quit();
        }
    });
    QTimer::singleShot(kHoldMs, &application, &QGuiApplication::quit);
    return QGuiApplication::exec();
}
