// The program's style draws a group box's frame itself, and exactly as Fusion does.
#include <memory>

#include <QFont>
#include <QGroupBox>
#include <QImage>
#include <QStyleFactory>

#include "platform/qt/program_style.h"
#include "tests/platform/qt/qt_fixture.h"

namespace tallimer::platform::qt::testing {
namespace {

QImage drawnIn(QStyle& style, const QString& title, bool checkable, int pixelSize) {
    QGroupBox box(title);
    box.setStyle(&style);
    box.setCheckable(checkable);
    QFont font = box.font();
    font.setPixelSize(pixelSize);
    box.setFont(font);
    box.resize(160, 90);
    return box.grab().toImage();
}

TEST(ProgramStyleTest, DrawsGroupBoxesExactlyAsFusion) {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_NE(fusion, nullptr);
    ProgramStyle program;
    struct Case {
        const char* title;
        bool checkable;
        int pixelSize;
    };
    // The frame sits below the title line, whose height the font or the check box sets, or
    // near the top when there is neither.
    for (const Case& box : {Case{"From", false, 12}, Case{"From", false, 30}, Case{"", false, 12},
                            Case{"", true, 12}, Case{"Rates", true, 8}}) {
        SCOPED_TRACE(std::string(box.title) + (box.checkable ? " checkable " : " ") +
                     std::to_string(box.pixelSize));
        const QImage expected =
            drawnIn(*fusion, QString::fromLatin1(box.title), box.checkable, box.pixelSize);
        const QImage drawn =
            drawnIn(program, QString::fromLatin1(box.title), box.checkable, box.pixelSize);
        EXPECT_EQ(drawn, expected);
    }
}

}  // namespace
}  // namespace tallimer::platform::qt::testing
