// Draws what the search service answers as GNOME Shell and KRunner would list it, for the
// README: GNOME Shell and KRunner cannot run here, so this test view asks the real service on
// the session bus for its metas and matches and paints them in a plain imitation of each
// list. Usage: search_results_view ICON OUT.png   (on a bus that can start the service)
#include <QColor>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QVariantMap>

#include <cstdio>

namespace {

const QString kService = QStringLiteral("org.tallimer.Tallimer.SearchProvider");
const QString kPath = QStringLiteral("/org/tallimer/Tallimer/SearchProvider");

struct Row {
    QString name;
    QString description;
};

QDBusMessage ask(const QString& interface, const QString& method, const QVariantList& arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, interface, method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().call(call);
}

// GNOME Shell's way: the ids for the words typed, then the metas of the ids.
QList<Row> gnomeRows(const QStringList& terms) {
    const QString gnome = QStringLiteral("org.gnome.Shell.SearchProvider2");
    const QDBusMessage ids = ask(gnome, QStringLiteral("GetInitialResultSet"), {terms});
    const QDBusMessage metas =
        ask(gnome, QStringLiteral("GetResultMetas"), {ids.arguments().value(0).toStringList()});
    QList<Row> rows;
    const QDBusArgument list = metas.arguments().value(0).value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QVariantMap meta;
        list >> meta;
        rows.append({meta.value(QStringLiteral("name")).toString(),
                     meta.value(QStringLiteral("description")).toString()});
    }
    list.endArray();
    return rows;
}

// KRunner's way: the matches of the line, (id, text, icon, type, relevance, properties).
QList<Row> krunnerRows(const QString& query) {
    const QDBusMessage matches =
        ask(QStringLiteral("org.kde.krunner1"), QStringLiteral("Match"), {query});
    QList<Row> rows;
    const QDBusArgument list = matches.arguments().value(0).value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QString id, text, icon;
        int type = 0;
        double relevance = 0;
        QVariantMap properties;
        list.beginStructure();
        list >> id >> text >> icon >> type >> relevance >> properties;
        list.endStructure();
        rows.append({text, properties.value(QStringLiteral("subtext")).toString()});
    }
    list.endArray();
    return rows;
}

// One panel: the typed text in a search field, then one row per result with the icon.
int drawPanel(QPainter& painter, int top, const QString& title, const QString& typed,
              const QList<Row>& rows, const QImage& icon, const QColor& background,
              const QColor& text) {
    constexpr int kWidth = 560;
    const int height = 96 + 52 * static_cast<int>(rows.size());
    painter.fillRect(0, top, kWidth, height, background);
    painter.setPen(text);
    QFont small(QStringLiteral("Liberation Sans"), 9);
    QFont field(QStringLiteral("Liberation Sans"), 12);
    QFont name(QStringLiteral("Liberation Sans"), 12, QFont::Bold);
    painter.setFont(small);
    painter.drawText(16, top + 20, title);
    painter.setBrush(background.lighter(135));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(16, top + 30, kWidth - 32, 34, 17, 17);
    painter.setPen(text);
    painter.setFont(field);
    painter.drawText(36, top + 53, typed);
    int y = top + 80;
    for (const Row& row : rows) {
        painter.drawImage(QRect(24, y + 4, 36, 36), icon);
        painter.setFont(name);
        painter.drawText(72, y + 18, row.name);
        painter.setFont(small);
        painter.setPen(text.darker(130));
        painter.drawText(72, y + 38, row.description);
        painter.setPen(text);
        y += 52;
    }
    return top + height;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fputs("Usage: search_results_view ICON OUT.png\n", stderr);
        return 2;
    }
    const QImage icon(QString::fromLocal8Bit(argv[1]));
    const QList<Row> gnome =
        gnomeRows({QStringLiteral("1"), QStringLiteral("mi"), QStringLiteral("to"),
                   QStringLiteral("km,"), QStringLiteral("ft")});
    const QList<Row> krunner = krunnerRows(QStringLiteral("100 USD in EUR, GBP"));
    if (gnome.isEmpty() || krunner.isEmpty() || icon.isNull()) {
        std::fputs("search_results_view: the service gave no answers (or no icon)\n", stderr);
        return 1;
    }
    QImage image(560, 96 * 2 + 52 * static_cast<int>(gnome.size() + krunner.size()),
                 QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const int middle =
        drawPanel(painter, 0, QStringLiteral("GNOME Shell's search (drawn by a test view)"),
                  QStringLiteral("1 mi to km, ft"), gnome, icon, QColor(0x30, 0x30, 0x30),
                  QColor(0xf0, 0xf0, 0xf0));
    drawPanel(painter, middle, QStringLiteral("KRunner (drawn by a test view)"),
              QStringLiteral("100 USD in EUR, GBP"), krunner, icon, QColor(0xef, 0xf0, 0xf1),
              QColor(0x23, 0x26, 0x29));
    painter.end();
    return image.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
