#pragma once

#include <QProxyStyle>

namespace tallimer::platform::qt {

// The program's style: Fusion, which draws every widget from its palette whatever the
// desktop's own style, with a group box's frame drawn from Fusion's own frame picture read
// as the PNG it is. Fusion reads that picture by file name, and Qt then loads every
// image-format plugin (a JPEG library with one of them) to ask each whether it reads PNG:
// most of the cost of a first paint that shows a group box.
class ProgramStyle : public QProxyStyle {
  public:
    ProgramStyle();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
};

// The name of the style a program style is made over (a plain style's own name).
QString baseStyleName(const QStyle& style);

}  // namespace tallimer::platform::qt
