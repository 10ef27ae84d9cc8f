// Every dialog reads in a dark desktop theme: whatever draws a text, its ink and the ground
// under it come from one source, measured on the rendered page.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>

#include "resources/ids.h"
#include "tests/platform/qt/converter_window_fixture.h"
#include "tests/platform/qt/dialog_visit.h"

namespace tallimer::platform::qt::testing {
namespace {

namespace res = resources;

// WCAG's least contrast for normal text.
constexpr double kReadableContrast = 4.5;

// A dark scheme as desktop themes have them: light text on dark grounds.
QPalette darkPalette() {
    QPalette dark;
    const QColor ground(53, 53, 53);
    const QColor field(35, 35, 38);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Window, ground);
        dark.setColor(group, QPalette::WindowText, QColor(240, 240, 240));
        dark.setColor(group, QPalette::Base, field);
        dark.setColor(group, QPalette::AlternateBase, ground);
        dark.setColor(group, QPalette::Text, QColor(240, 240, 240));
        dark.setColor(group, QPalette::Button, ground);
        dark.setColor(group, QPalette::ButtonText, QColor(240, 240, 240));
        dark.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
        dark.setColor(group, QPalette::HighlightedText, Qt::black);
    }
    return dark;
}

// The application's palette for one test, as a desktop theme would set it.
class PaletteForTest {
  public:
    explicit PaletteForTest(const QPalette& palette) : saved_(QApplication::palette()) {
        QApplication::setPalette(palette);
    }
    ~PaletteForTest() { QApplication::setPalette(saved_); }
    PaletteForTest(const PaletteForTest&) = delete;
    PaletteForTest& operator=(const PaletteForTest&) = delete;

  private:
    QPalette saved_;
};

double luminanceOf(const QColor& colour) {
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double contrastOf(const QColor& a, const QColor& b) {
    const double la = luminanceOf(a);
    const double lb = luminanceOf(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a text drawn in `area`: its ground is the area's commonest colour, its ink
// the pixel that stands out most from it (the core of a letter's stroke).
double textContrast(const QImage& image, QRect area) {
    area = area.intersected(image.rect());
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    if (counts.empty()) {
        return 0.0;
    }
    QRgb ground = counts.begin()->first;
    for (const auto& [colour, count] : counts) {
        if (count > counts[ground]) {
            ground = colour;
        }
    }
    double best = 1.0;
    for (const auto& [colour, count] : counts) {
        best = std::max(best, contrastOf(QColor(colour), QColor(ground)));
    }
    return best;
}

// Where a widget draws its text, in its own coordinates; empty when it shows none.
QRect textArea(QWidget& widget) {
    QStyle& style = *widget.style();
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        return label->text().isEmpty() ? QRect() : label->contentsRect();
    }
    if (auto* box = qobject_cast<QGroupBox*>(&widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        return box->title().isEmpty() ? QRect()
                                      : style.subControlRect(QStyle::CC_GroupBox, &option,
                                                             QStyle::SC_GroupBoxLabel, box);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        if (button->text().isEmpty()) {
            return QRect();
        }
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QStyle::SubElement contents =
            qobject_cast<QCheckBox*>(button)      ? QStyle::SE_CheckBoxContents
            : qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                  : QStyle::SE_PushButtonContents;
        return style.subElementRect(contents, &option, button);
    }
    if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.subControls = QStyle::SC_All;
        return combo->currentText().isEmpty()
                   ? QRect()
                   : style.subControlRect(QStyle::CC_ComboBox, &option,
                                          QStyle::SC_ComboBoxEditField, combo);
    }
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        return edit->text().isEmpty() ? QRect() : edit->rect().adjusted(3, 3, -3, -3);
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(&widget)) {
        return edit->toPlainText().isEmpty() ? QRect() : edit->viewport()->geometry();
    }
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(&widget)) {
        return spin->text().isEmpty() ? QRect() : spin->rect().adjusted(3, 3, -3, -3);
    }
    return QRect();
}

// The contrast a text must reach: 4.5 where the theme chooses its colours; where the dialog
// fixes them (the converter's keys, as the screen's colour table has them), what they give.
double requiredContrast(QtPlatform& platform, const Dialog& dialog, const QWidget& widget) {
    const DialogHandler* handler = dialog.handler();
    for (const Control& control : dialog.controls()) {
        if (control.id <= 0 || platform.widgetOf(dialog, control.id) != &widget) {
            continue;
        }
        if (const auto fixed = handler->controlColours(dialog, control.id)) {
            const auto colour = [](const Colour& c) { return QColor(c.r, c.g, c.b); };
            return std::min(kReadableContrast,
                            0.95 * contrastOf(colour(fixed->text), colour(fixed->background)));
        }
    }
    return kReadableContrast;
}

// Every enabled text shown on the dialog's page reads against its ground.
void expectReadableTexts(QtPlatform& platform, const Dialog& dialog, const char* what) {
    QWidget* page = pageOf(platform, dialog);
    ASSERT_NE(page, nullptr) << what;
    const QImage image = page->grab().toImage();
    int measured = 0;
    for (QWidget* widget : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!widget->isVisibleTo(page) || !widget->isEnabled()) {
            continue;  // a disabled text may read faintly, as it is meant to
        }
        const QRect area = textArea(*widget);
        if (area.isEmpty()) {
            continue;
        }
        ++measured;
        const QRect onPage = area.translated(widget->geometry().topLeft());
        EXPECT_GE(textContrast(image, onPage), requiredContrast(platform, dialog, *widget))
            << what << ": " << widget->metaObject()->className() << " \""
            << widget->accessibleName().toStdString() << "\"";
    }
    EXPECT_GT(measured, 0) << what;
}

TEST_F(ConverterWindowTest, EveryDialogReadsInADarkTheme) {
    const PaletteForTest dark(darkPalette());
    for (const bool newLook : {false, true}) {
        SCOPED_TRACE(newLook ? "new look" : "classic look");
        runProgram(newLook, 24, [&](QtPlatform& platform, Dialog& converter) {
            ASSERT_EQ(QApplication::palette().color(QPalette::Window), QColor(53, 53, 53));
            expectReadableTexts(platform, converter, "converter");
            if (!newLook) {
                return;  // the dialogs look alike in both looks
            }
            for (const DialogCommand& dialog : kMenuDialogs) {
                withDialogOpen(platform, converter, dialog.command, [&](Dialog& open) {
                    expectReadableTexts(platform, open, dialog.what);
                });
            }
        });
    }
}

// The measure itself: light text on the light ground the tools had is caught.
TEST(TextContrastMeasure, FindsLightTextOnAWhiteGroundUnreadable) {
    QLabel label(QStringLiteral("Total bill: 12.00"));
    label.setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, QColor(240, 240, 240));
    label.setPalette(palette);
    label.resize(200, 30);
    EXPECT_LT(textContrast(label.grab().toImage(), textArea(label)), 1.2);
    palette.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(palette);
    EXPECT_GT(textContrast(label.grab().toImage(), textArea(label)), 15.0);
}

}  // namespace
}  // namespace tallimer::platform::qt::testing
