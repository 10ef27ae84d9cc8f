// The Qt tests run on Qt's offscreen platform unless told otherwise, so they need no display.
#include <gtest/gtest.h>

#include <QApplication>

namespace {

// The offscreen platform says so for every window that asks it to resize or raise itself.
void quietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QStringLiteral("This plugin does not support"))) {
        return;
    }
    qt_message_output(type, context, text);
}

}  // namespace

int main(int argc, char* argv[]) {
    qInstallMessageHandler(quietOffscreenNotes);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
