#pragma once

#include <QFontMetrics>
#include <QProxyStyle>
#include <QString>

namespace tallimer::platform::qt {

// The program's style, over Fusion, which draws every widget from its palette whatever the
// desktop's own style:
// - a drop-down's or date picker's arrow grows with the control, as everything else on the
//   scaled device screen does, where Fusion keeps it at a fixed size;
// - an open drop-down is a list below the box, as on the device, rather than a popup over it
//   (which measures every row before it opens);
// - a drop-down's text that would not fit its box ends in "…" and keeps off the arrow
//   (dropDownLabel), where Fusion cuts it wherever the box ends;
// - a group box's frame is drawn from Fusion's own frame picture read as the PNG it is.
//   Fusion reads it by file name, and Qt then loads every image-format plugin (a JPEG library
//   with one of them) to ask each whether it reads PNG: most of the cost of a first paint
//   that shows a group box.
class ProgramStyle : public QProxyStyle {
  public:
    ProgramStyle();

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

  private:
    void drawDropDown(const QStyleOptionComplex& option, QPainter& painter,
                      const QWidget* widget) const;
    bool drawGroupBox(const QStyleOptionComplex& option, QPainter& painter,
                      const QWidget* widget) const;
};

// What a closed drop-down shows of `text` in an edit field `fieldWidth` pixels wide: the text
// whole when it fits with room to spare before the arrow, else cut short with "…".
QString dropDownLabel(const QString& text, const QFontMetrics& metrics, int fieldWidth);

}  // namespace tallimer::platform::qt
