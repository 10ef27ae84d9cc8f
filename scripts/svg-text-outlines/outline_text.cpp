// Prints the outline of one line of text as SVG path data, placed where an SVG <text> with
// the same attributes would put it. Used by outline_svg_text.py; see there.
//
// usage: outline_text FAMILY WEIGHT SIZE ANCHOR X Y TEXT
#include <cstdio>
#include <cstdlib>

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainterPath>
#include <QRegularExpression>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 8) {
        std::fputs("usage: outline_text FAMILY WEIGHT SIZE ANCHOR X Y TEXT\n", stderr);
        return 2;
    }
    // Outlines are taken at a hundred times the size and scaled down: the font's own design,
    // with no hinting for one pixel size.
    constexpr double kEnlarged = 100.0;
    QFont font(QString::fromUtf8(argv[1]));
    font.setWeight(static_cast<QFont::Weight>(std::atoi(argv[2])));
    font.setPixelSize(static_cast<int>(std::atof(argv[3]) * kEnlarged));
    font.setHintingPreference(QFont::PreferNoHinting);
    if (QFontInfo(font).family() != font.family()) {
        std::fprintf(stderr, "font %s is not installed\n", argv[1]);
        return 1;
    }
    const QString text = QString::fromUtf8(argv[7]);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const double advance = QFontMetricsF(font).horizontalAdvance(text);
    const QString anchor = QString::fromUtf8(argv[4]);
    const double shift = anchor == QLatin1String("middle") ? advance / 2
                         : anchor == QLatin1String("end")  ? advance
                                                           : 0.0;
    const double x = std::atof(argv[5]);
    const double y = std::atof(argv[6]);
    const auto point = [&](const QPainterPath::Element& element) {
        return QString::number((element.x - shift) / kEnlarged + x, 'f', 2) + QLatin1Char(',') +
               QString::number(element.y / kEnlarged + y, 'f', 2);
    };
    QString data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo()) {
            data += (data.isEmpty() ? QStringLiteral("M") : QStringLiteral("ZM")) + point(element);
        } else if (element.isLineTo()) {
            data += QLatin1Char('L') + point(element);
        } else if (element.isCurveTo() && i + 2 < path.elementCount()) {
            data += QLatin1Char('C') + point(element) + QLatin1Char(' ') +
                    point(path.elementAt(i + 1)) + QLatin1Char(' ') + point(path.elementAt(i + 2));
            i += 2;
        }
    }
    if (!data.isEmpty()) {
        data += QLatin1Char('Z');
    }
    // Shorter numbers: no trailing zeros after the point, no point without digits after it.
    data.replace(QRegularExpression(QStringLiteral("(\\.\\d*[1-9])0+(?=[ ,CLMZ])")),
                 QStringLiteral("\\1"));
    data.replace(QRegularExpression(QStringLiteral("\\.0+(?=[ ,CLMZ])")), QString());
    std::printf("%s\n", qPrintable(data));
    return 0;
}
