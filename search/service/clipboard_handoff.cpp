/*
 * Offers the text to Klipper over the session bus and starts the helper program only when that
 * call comes back as an error. copy() returns before the outcome is known; the watcher's callback
 * deals with it later, from the event loop.
 */
#include "search/service/clipboard_handoff.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDir>
#include <QProcess>

namespace tallimer::search {
namespace {

const QString kKlipperService = QStringLiteral("org.kde.klipper");
const QString kKlipperPath = QStringLiteral("/klipper");
const QString kKlipperInterface = QStringLiteral("org.kde.klipper.klipper");
const QString kHelperName = QStringLiteral("tallimer-clipboard");

}  // namespace

void ClipboardHandoff::copy(const QString& text) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        kKlipperService, kKlipperPath, kKlipperInterface, QStringLiteral("setClipboardContents"));
    call << text;
    // Nobody is asked to start Klipper: where it is not running, the helper does the copy.
    call.setAutoStartService(false);
    // The text is captured by value because the caller's reference may be gone when the reply
    // arrives.
    auto* watcher =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, text](QDBusPendingCallWatcher* finished) {
                if (finished->isError()) {
                    startHelper(text);
                }
                // Deleted later, not here, because the watcher is still emitting this signal.
                finished->deleteLater();
            });
}

void ClipboardHandoff::startHelper(const QString& text) {
    QProcess helper;
    helper.setProgram(QDir(QCoreApplication::applicationDirPath()).filePath(kHelperName));
    // The helper insists on "--" followed by exactly one text, so a negative result such as "-40"
    // is not taken for an option.
    helper.setArguments({QStringLiteral("--"), text});
    helper.setStandardOutputFile(QProcess::nullDevice());
    helper.setStandardErrorFile(QProcess::nullDevice());
    helper.startDetached();
}

}  // namespace tallimer::search
