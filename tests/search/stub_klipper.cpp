// A stand-in for KDE Plasma's clipboard on a test's private bus: keeps the text the search
// service hands it and gives it back when asked, as Klipper's D-Bus interface does.
#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <cstdio>

class StubKlipper : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.klipper.klipper")

  public:
    explicit StubKlipper(QObject* parent) : QDBusAbstractAdaptor(parent) {}

  public slots:
    void setClipboardContents(const QString& text) { contents_ = text; }
    QString getClipboardContents() { return contents_; }

  private:
    QString contents_;
};

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QObject root;
    new StubKlipper(&root);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/klipper"), &root, QDBusConnection::ExportAdaptors) ||
        !bus.registerService(QStringLiteral("org.kde.klipper"))) {
        std::fputs("stub_klipper: cannot take org.kde.klipper\n", stderr);
        return 1;
    }
    return QCoreApplication::exec();
}

#include "stub_klipper.moc"
