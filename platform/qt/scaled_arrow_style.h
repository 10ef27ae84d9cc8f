#pragma once

#include <QProxyStyle>

namespace tallimer::platform::qt {

// The program's style for drop-down lists and date pickers: their arrow grows with the control,
// as everything else on the scaled device screen does, where the desktop style keeps it at a
// fixed size; an open drop-down is a list below the box, as on the device, rather than a popup
// over it (which measures every row before it opens).
class ScaledArrowStyle : public QProxyStyle {
  public:
    ScaledArrowStyle();

    // One for every widget; the application owns it.
    static ScaledArrowStyle* shared();

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
};

}  // namespace tallimer::platform::qt
