// The floor of a D-Bus activated Qt service, for bench_search.sh: QtCore and QtDBus, one
// object with one adaptor whose method answers an empty list of strings at once, the same
// way from the bus to the answer as the search service's calls take.
// Usage: minimal_dbus_service NAME
#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QObject>
#include <QStringList>

class EmptyAnswer : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.tallimer.BenchBaseline")

  public:
    explicit EmptyAnswer(QObject* parent) : QDBusAbstractAdaptor(parent) {}

  public slots:
    QStringList Answer(const QStringList& terms) {
        Q_UNUSED(terms);
        return {};
    }
};

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        return 2;
    }
    QObject root;
    new EmptyAnswer(&root);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/"), &root, QDBusConnection::ExportAdaptors) ||
        !bus.registerService(QString::fromLocal8Bit(argv[1]))) {
        return 1;
    }
    // Ends with its bus, as the search service does.
    bus.connect(QString(), QStringLiteral("/org/freedesktop/DBus/Local"),
                QStringLiteral("org.freedesktop.DBus.Local"), QStringLiteral("Disconnected"),
                &application, SLOT(quit()));
    return QCoreApplication::exec();
}

#include "minimal_dbus_service.moc"
