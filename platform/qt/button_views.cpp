#include <algorithm>
#include <optional>

#include <QCheckBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "platform/qt/bitmap_button.h"
#include "platform/qt/control_view_base.h"
#include "platform/qt/control_view_kinds.h"
#include "platform/qt/font_fit.h"
#include "platform/qt/images.h"
#include "resources/bitmap_files.h"

namespace tallimer::platform::qt {
namespace {

// Below this a label is no longer worth shrinking further.
constexpr int kSmallestKeyFontPixels = 6;

// Check boxes and radio buttons take a click anywhere in their rectangle, as on the device,
// not only on the box and its text.
template <typename Button>
class WholeAreaButton : public Button {
  public:
    using Button::Button;

  protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

// A push button in the colours its dialog asks for: a flat face of the background colour
// with the label in the text colour, as the device paints coloured keys. Without colours the
// style draws it.
class ColouredPushButton : public QPushButton {
  public:
    using QPushButton::QPushButton;

    void setFace(const std::optional<ControlColours>& face) {
        if (face != face_) {
            face_ = face;
            update();
        }
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        if (!face_) {
            QPushButton::paintEvent(event);
            return;
        }
        QPainter painter(this);
        const QColor background(face_->background.r, face_->background.g, face_->background.b);
        // Held down, the face turns lighter (dark keys) or darker (light ones).
        const bool dark = background.lightness() < 128;
        const QColor face =
            isDown() ? (dark ? background.lighter(kPressedShade) : background.darker(kPressedShade))
                     : background;
        painter.fillRect(rect(), face);
        painter.setPen(dark ? face.lighter(kEdgeShade) : face.darker(kEdgeShade));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        QColor text(face_->text.r, face_->text.g, face_->text.b);
        if (!isEnabled()) {
            text.setAlphaF(0.5f);
        }
        painter.setPen(text);
        style()->drawItemText(&painter, rect(), Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                              true, this->text(), QPalette::NoRole);
    }

  private:
    static constexpr int kPressedShade = 170;
    static constexpr int kEdgeShade = 160;
    std::optional<ControlColours> face_;
};

// Push buttons, check boxes and radio buttons: a click is the user's; the check mark always
// follows the model, which decides what a click does (a radio button stays checked, its group
// is cleared by the model).
class ButtonView : public ControlViewBase {
  public:
    ButtonView(QAbstractButton* button, const Control& control, ControlActions& actions)
        : ControlViewBase(button, control.id, actions), button_(button) {
        QObject::connect(button_, &QAbstractButton::clicked, button_,
                         [this] { this->actions().userClicked(id()); });
    }

  protected:
    void syncState(const Control& control, const ViewContext&) override {
        const QString text = toQString(control.text);
        if (button_->text() != text) {
            button_->setText(text);
        }
        if (button_->isCheckable() && button_->isChecked() != control.checked) {
            button_->setChecked(control.checked);
        }
    }

    QAbstractButton* button() const { return button_; }

    // A push button's label stays whole: on a narrow key ("Sqrt", "1/x") the font is made
    // smaller until the label fits inside the button's frame.
    QFont fitFont(const QFont& font, const Control& control, QSize size) const override {
        if (control.kind != ControlKind::PushButton || control.text.empty()) {
            return font;
        }
        const QString label = QString(toQString(control.text)).remove(QLatin1Char('&'));
        const int frame = std::max(2, size.height() / 8);
        const int room = size.width() - 2 * frame;
        const int pixels = fittingPixelSize(font, label, room, kSmallestKeyFontPixels);
        if (pixels == font.pixelSize()) {
            return font;
        }
        QFont fitted = font;
        fitted.setPixelSize(pixels);
        return fitted;
    }

  private:
    QAbstractButton* button_;
};

class PushButtonView : public ButtonView {
  public:
    PushButtonView(const Control& control, QWidget* parent, ControlActions& actions)
        : ButtonView(new ColouredPushButton(parent), control, actions),
          push_(static_cast<ColouredPushButton*>(button())) {
        push_->setAutoDefault(false);
    }

  protected:
    void syncState(const Control& control, const ViewContext& context) override {
        ButtonView::syncState(control, context);
        push_->setFace(context.colours);
    }

  private:
    ColouredPushButton* push_;
};

// An owner-drawn image button: its released bitmap is the model's, its pressed one goes with
// it (the pin's pair follows the bitmap the screen sets for the pinned state).
class ImageButtonView : public ButtonView {
  public:
    ImageButtonView(const Control& control, QWidget* parent, ControlActions& actions)
        : ButtonView(new BitmapButton(parent), control, actions),
          image_(static_cast<BitmapButton*>(button())) {}

  protected:
    void syncState(const Control& control, const ViewContext& context) override {
        image_->setBitmaps(control.bitmap, resources::images::pressedBitmap(control.bitmap));
        // Unscaled against the layout: the bitmap keeps its own size in layout pixels,
        // whatever the button's size.
        const QSize own = bitmapLayoutSize(control.bitmap);
        const Rect drawn{control.rect.x, control.rect.y,
                         own.isValid() ? own.width() : control.rect.w,
                         own.isValid() ? own.height() : control.rect.h};
        image_->setImageSize(context.scale.toWindow(drawn).size());
        image_->setHeld(control.pressed);
        const QString text = toQString(control.text);
        if (image_->text() != text) {
            image_->setText(text);
        }
    }

  private:
    BitmapButton* image_;
};

}  // namespace

std::unique_ptr<ControlView> makeButtonView(const Control& control, QWidget* parent,
                                            ControlActions& actions) {
    switch (control.kind) {
        case ControlKind::ImageButton:
            return std::make_unique<ImageButtonView>(control, parent, actions);
        case ControlKind::CheckBox:
            return std::make_unique<ButtonView>(new WholeAreaButton<QCheckBox>(parent), control,
                                                actions);
        case ControlKind::RadioButton: {
            auto* radio = new WholeAreaButton<QRadioButton>(parent);
            // Groups are the model's: Qt must not uncheck siblings on its own.
            radio->setAutoExclusive(false);
            return std::make_unique<ButtonView>(radio, control, actions);
        }
        default:
            return std::make_unique<PushButtonView>(control, parent, actions);
    }
}

}  // namespace tallimer::platform::qt
