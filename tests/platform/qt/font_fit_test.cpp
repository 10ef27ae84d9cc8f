#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>

#include "platform/qt/font_fit.h"

namespace tallimer::platform::qt {
namespace {

// Each size in turn from the top: what the fit must agree with.
int fittingPixelSizeOneByOne(const QFont& font, const QString& text, int room, int smallest) {
    QFont sized = font;
    int pixels = font.pixelSize();
    while (pixels > smallest && QFontMetrics(sized).horizontalAdvance(text) > room) {
        --pixels;
        sized.setPixelSize(pixels);
    }
    return pixels;
}

TEST(FontFitTest, AgreesWithTryingEverySizeFromTheTopForEveryRoom) {
    const struct {
        const char* face;
        int pixels;
        int smallest;
    } fonts[] = {{"Tahoma", 22, 6}, {"Tahoma", 11, 6}, {"Arial", 26, 6}, {"Arial", 5, 6}};
    const char* texts[] = {"Sqrt", "1/x", "+/-", "MC", "Welcome to Tallimer.", "", "W"};
    for (const auto& spec : fonts) {
        QFont font(QString::fromLatin1(spec.face));
        font.setPixelSize(spec.pixels);
        for (const char* text : texts) {
            const QString label = QString::fromLatin1(text);
            const int widest = QFontMetrics(font).horizontalAdvance(label);
            for (int room = -2; room <= widest + 2; ++room) {
                SCOPED_TRACE(::testing::Message()
                             << spec.face << " " << spec.pixels << " '" << text << "' in " << room);
                EXPECT_EQ(fittingPixelSize(font, label, room, spec.smallest),
                          fittingPixelSizeOneByOne(font, label, room, spec.smallest));
            }
        }
    }
}

}  // namespace
}  // namespace tallimer::platform::qt
