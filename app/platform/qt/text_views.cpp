#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>

#include "app/platform/qt/control_view_base.h"
#include "app/platform/qt/control_view_kinds.h"
#include "app/platform/qt/images.h"

namespace tallimer::platform::qt {
namespace {

Qt::Alignment horizontalAlignment(unsigned styles) {
    if ((styles & resources::style::kAlignRight) != 0) {
        return Qt::AlignRight;
    }
    if ((styles & resources::style::kAlignCenter) != 0) {
        return Qt::AlignHCenter;
    }
    return Qt::AlignLeft;
}

// A label: the device's static text wraps words, starts at the top and takes no clicks.
// Texts may come from the user's files, so they are never read as markup.
class StaticView : public ControlViewBase {
  public:
    StaticView(const Control& control, QWidget* parent, ControlActions& actions)
        : ControlViewBase(new QLabel(parent), control.id, actions),
          label_(static_cast<QLabel*>(widget())) {
        label_->setTextFormat(Qt::PlainText);
        label_->setWordWrap(true);
        label_->setAlignment(horizontalAlignment(control.styles) | Qt::AlignTop);
        label_->setAttribute(Qt::WA_TransparentForMouseEvents);
        if ((control.styles & resources::style::kBorder) != 0) {
            label_->setFrameShape(QFrame::Box);
        }
    }

  protected:
    void syncState(const Control& control, const ViewContext&) override {
        const QString text = fromDeviceLines(control.text);
        if (label_->text() != text) {
            label_->setText(text);
        }
    }
    bool fillsBackground() const override { return true; }

  private:
    QLabel* label_;
};

// A static picture, drawn from its SVG at the size it is shown.
class PictureView : public ControlViewBase {
  public:
    PictureView(const Control& control, QWidget* parent, ControlActions& actions)
        : ControlViewBase(new QLabel(parent), control.id, actions),
          label_(static_cast<QLabel*>(widget())) {
        label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void syncState(const Control& control, const ViewContext& context) override {
        const QSize size = placeFor(control, context).size();
        if (control.bitmap == shownBitmap_ && size == shownSize_) {
            return;
        }
        shownBitmap_ = control.bitmap;
        shownSize_ = size;
        label_->setPixmap(bitmapPixmap(control.bitmap, size));
    }

  private:
    QLabel* label_;
    int shownBitmap_ = 0;
    QSize shownSize_;
};

class GroupBoxView : public ControlViewBase {
  public:
    GroupBoxView(const Control& control, QWidget* parent, ControlActions& actions)
        : ControlViewBase(new QGroupBox(parent), control.id, actions),
          box_(static_cast<QGroupBox*>(widget())) {
        // A frame drawn around other controls; the controls inside take the clicks.
        box_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    // Its colours are those of its caption; what lies inside the frame shows through.
    bool fillsBackground() const override { return false; }

    void syncState(const Control& control, const ViewContext&) override {
        const QString title = toQString(control.text);
        if (box_->title() != title) {
            box_->setTitle(title);
        }
    }

  private:
    QGroupBox* box_;
};

class LineEditView : public ControlViewBase {
  public:
    LineEditView(const Control& control, QWidget* parent, ControlActions& actions)
        : ControlViewBase(new QLineEdit(parent), control.id, actions),
          edit_(static_cast<QLineEdit*>(widget())) {
        edit_->setAlignment(horizontalAlignment(control.styles) | Qt::AlignVCenter);
        edit_->setReadOnly((control.styles & resources::style::kReadOnly) != 0);
        if ((control.styles & resources::style::kNumber) != 0) {
            edit_->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("[0-9]*")), edit_));
        }
        // textEdited comes from the user only; a text set by the program does not echo back.
        QObject::connect(edit_, &QLineEdit::textEdited, edit_,
                         [this](const QString& text) { this->actions().userTyped(id(), text); });
    }

  protected:
    void syncState(const Control& control, const ViewContext&) override {
        // Leaves the cursor where the user is typing unless the program changed the text.
        const QString text = toQString(control.text);
        if (edit_->text() != text) {
            edit_->setText(text);
        }
    }

  private:
    QLineEdit* edit_;
};

class MultiLineEditView : public ControlViewBase {
  public:
    MultiLineEditView(const Control& control, QWidget* parent, ControlActions& actions)
        : ControlViewBase(new QPlainTextEdit(parent), control.id, actions),
          edit_(static_cast<QPlainTextEdit*>(widget())) {
        edit_->setReadOnly((control.styles & resources::style::kReadOnly) != 0);
        // Program changes run with the signals blocked, so this hears the user only.
        QObject::connect(edit_, &QPlainTextEdit::textChanged, edit_, [this] {
            this->actions().userTyped(id(), toDeviceLines(edit_->toPlainText()));
        });
    }

  protected:
    void syncState(const Control& control, const ViewContext&) override {
        const QString text = fromDeviceLines(control.text);
        if (edit_->toPlainText() != text) {
            edit_->setPlainText(text);
        }
    }

  private:
    QPlainTextEdit* edit_;
};

}  // namespace

std::unique_ptr<ControlView> makeTextView(const Control& control, QWidget* parent,
                                          ControlActions& actions) {
    switch (control.kind) {
        case ControlKind::Picture:
            return std::make_unique<PictureView>(control, parent, actions);
        case ControlKind::GroupBox:
            return std::make_unique<GroupBoxView>(control, parent, actions);
        case ControlKind::Edit:
            if ((control.styles & resources::style::kMultiLine) != 0) {
                return std::make_unique<MultiLineEditView>(control, parent, actions);
            }
            return std::make_unique<LineEditView>(control, parent, actions);
        default:
            return std::make_unique<StaticView>(control, parent, actions);
    }
}

}  // namespace tallimer::platform::qt
