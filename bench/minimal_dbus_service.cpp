// The floor of a D-Bus activated Qt service, for bench_search.sh: QtCore and QtDBus, one
// object and one bus name, answering only the bus's own Ping. Usage: minimal_dbus_service NAME
#include <QCoreApplication>
#include <QDBusConnection>
#include <QObject>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        return 2;
    }
    QObject root;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/"), &root) ||
        !bus.registerService(QString::fromLocal8Bit(argv[1]))) {
        return 1;
    }
    return QCoreApplication::exec();
}
