#pragma once

#include <optional>

#include <QFont>
#include <QRect>
#include <QWidget>

#include "platform/qt/control_view.h"

namespace tallimer::platform::qt {

// What every control's widget shares: place and size, shown or hidden, enabled, font and
// colours. Each kind adds its own state in syncState.
class ControlViewBase : public ControlView {
  public:
    ControlViewBase(QWidget* widget, int id, ControlActions& actions);
    QWidget* widget() const override { return widget_; }
    void sync(const Control& control, const ViewContext& context) final;

  protected:
    int id() const { return id_; }
    ControlActions& actions() const { return actions_; }
    // Kind-specific state; runs with the widget's signals blocked.
    virtual void syncState(const Control& control, const ViewContext& context) = 0;
    // Where the widget goes; most kinds take their layout rectangle as it is.
    virtual QRect placeFor(const Control& control, const ViewContext& context) const;
    // Background filled by the widget itself (labels), not only its palette.
    virtual bool fillsBackground() const { return false; }
    // The font as shown in a widget of `size`; kinds whose text must fit (keys) make it
    // smaller.
    virtual QFont fitFont(const QFont& font, const Control& control, QSize size) const;
    // Runs last, once the widget has its place and font: kinds whose text may not fit their
    // room shorten it here.
    virtual void fitText(const Control&) {}

  private:
    void syncFont(const Control& control, const ViewContext& context, QSize size);
    void syncColours(const std::optional<ControlColours>& colours);

    QWidget* widget_;
    int id_;
    ControlActions& actions_;
    std::optional<FontSpec> shownFont_;
    int shownFontPixels_ = 0;
    QSize shownFontSize_;
    QString shownFontText_;
    std::optional<std::optional<ControlColours>> shownColours_;
};

// The face of the device's dialog font as shown, and the font of a control given none at
// `scale`.
QString dialogFontFace();
QFont dialogFontAt(const LayoutScale& scale);

// Wide text of the model as Qt text, and back.
QString toQString(const std::wstring& text);
std::wstring toWide(const QString& text);
// Line breaks as the device writes them ("\r\n") shown as Qt lines, and back.
QString fromDeviceLines(const std::wstring& text);
QString toDeviceLines(const QString& text);

}  // namespace tallimer::platform::qt
