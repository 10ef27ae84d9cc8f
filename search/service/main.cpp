// tallimer-search: answers the desktop's search (GNOME Shell, KRunner) on the session bus.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTimer>

#include "search/service/gnome_search_provider.h"
#include "search/service/krunner_runner.h"
#include "search/service/search_service.h"
#include "search/service_options.h"

namespace {

const QString kBusName = QStringLiteral(TALLIMER_SEARCH_BUS_NAME);
const QString kObjectPath = QStringLiteral(TALLIMER_SEARCH_OBJECT_PATH);

// After giving up the name, calls already on their way are still answered for this long.
constexpr int kDrainMs = 200;

}  // namespace

int main(int argc, char* argv[]) {
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    const tallimer::ServiceOptionsResult parsed = tallimer::parseServiceOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "tallimer-search: %s\n%s", parsed.error.c_str(),
                     tallimer::serviceUsage().c_str());
        return 2;
    }
    if (parsed.options.showHelp) {
        std::fputs(tallimer::serviceUsage().c_str(), stdout);
        return 0;
    }

    QCoreApplication application(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "tallimer-search: no session bus\n");
        return 1;
    }
    tallimer::search::SearchService service(parsed.options);
    new tallimer::search::GnomeSearchProvider(service);
    new tallimer::search::KRunnerRunner(service);
    if (!bus.registerObject(kObjectPath, &service, QDBusConnection::ExportAdaptors)) {
        std::fprintf(stderr, "tallimer-search: cannot register %s\n", qPrintable(kObjectPath));
        return 1;
    }
    // Another copy already answers (two started at once): this one is not needed.
    if (!bus.registerService(kBusName)) {
        return 0;
    }
    // The session ends (a logout, a test's private bus): nobody is left to answer.
    bus.connect(QString(), QStringLiteral("/org/freedesktop/DBus/Local"),
                QStringLiteral("org.freedesktop.DBus.Local"), QStringLiteral("Disconnected"),
                &application, SLOT(quit()));
    QObject::connect(&service, &tallimer::search::SearchService::idle, &application, [&bus] {
        // The name goes first, so the bus starts a new service for the next search instead of
        // handing it to this one as it ends.
        bus.unregisterService(kBusName);
        QTimer::singleShot(kDrainMs, QCoreApplication::instance(), &QCoreApplication::quit);
    });
    return QCoreApplication::exec();
}
