#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "app/platform/qt/control_view_base.h"
#include "app/platform/qt/control_view_kinds.h"
#include "app/platform/qt/images.h"

namespace tallimer::platform::qt {
namespace {

// Check boxes and radio buttons take a click anywhere in their rectangle, as on the device,
// not only on the box and its text.
template <typename Button>
class WholeAreaButton : public Button {
  public:
    using Button::Button;

  protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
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

  private:
    QAbstractButton* button_;
};

// An owner-drawn button: shows its bitmap when there is one, else its text; the program can
// hold it in the pressed state.
class ImageButtonView : public ButtonView {
  public:
    ImageButtonView(const Control& control, QWidget* parent, ControlActions& actions)
        : ButtonView(new QToolButton(parent), control, actions) {
        button()->setFocusPolicy(Qt::NoFocus);
    }

  protected:
    void syncState(const Control& control, const ViewContext& context) override {
        const QSize size = placeFor(control, context).size();
        if (control.bitmap != shownBitmap_ || size != shownSize_) {
            shownBitmap_ = control.bitmap;
            shownSize_ = size;
            const QPixmap picture = bitmapPixmap(control.bitmap, size);
            button()->setIcon(QIcon(picture));
            button()->setIconSize(size);
            hasPicture_ = !picture.isNull();
        }
        const QString text = hasPicture_ ? QString() : toQString(control.text);
        if (button()->text() != text) {
            button()->setText(text);
        }
        if (control.pressed != shownPressed_) {
            shownPressed_ = control.pressed;
            button()->setDown(control.pressed);
        }
    }

  private:
    int shownBitmap_ = -1;
    QSize shownSize_;
    bool hasPicture_ = false;
    bool shownPressed_ = false;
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
        default: {
            auto* push = new QPushButton(parent);
            push->setAutoDefault(false);
            return std::make_unique<ButtonView>(push, control, actions);
        }
    }
}

}  // namespace tallimer::platform::qt
