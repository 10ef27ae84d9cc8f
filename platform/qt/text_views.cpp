#include <algorithm>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include "platform/qt/control_view_base.h"
#include "platform/qt/control_view_kinds.h"
#include "platform/qt/font_fit.h"
#include "platform/qt/images.h"
#include "platform/qt/text_elision.h"

namespace tallimer::platform::qt {
namespace {

// Below this a figure is no longer worth making smaller.
constexpr int kSmallestFigurePixels = 6;

bool isSelectable(const Control& control) {
    return (control.styles & resources::style::kSelectable) != 0;
}

Qt::Alignment horizontalAlignment(unsigned styles) {
    if ((styles & resources::style::kAlignRight) != 0) {
        return Qt::AlignRight;
    }
    if ((styles & resources::style::kAlignCenter) != 0) {
        return Qt::AlignHCenter;
    }
    return Qt::AlignLeft;
}

// A label whose text the mouse selects: a double click takes the whole figure, where the
// text's own word breaks would take "137" of "1.137".
class SelectableLabel : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        QLabel::mouseDoubleClickEvent(event);
        setSelection(0, static_cast<int>(text().size()));
    }
};

// A label: the device's static text wraps words, starts at the top and takes no clicks, except
// a selectable one (a result), whose text the mouse selects and copies, and one with a menu of
// its own for a right click.
// Texts may come from the user's files, so they are never read as markup.
class StaticView : public ControlViewBase {
  public:
    StaticView(const Control& control, QWidget* parent, ControlActions& actions)
        : ControlViewBase(isSelectable(control) ? new SelectableLabel(parent) : new QLabel(parent),
                          control.id, actions),
          label_(static_cast<QLabel*>(widget())) {
        label_->setTextFormat(Qt::PlainText);
        label_->setWordWrap(true);
        label_->setAlignment(horizontalAlignment(control.styles) | Qt::AlignTop);
        if (isSelectable(control)) {
            label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
            label_->setCursor(Qt::IBeamCursor);
        }
        if ((control.styles & resources::style::kBorder) != 0) {
            label_->setFrameShape(QFrame::Box);
        }
    }

  protected:
    void syncState(const Control& control, const ViewContext& context) override {
        const bool clickable = isSelectable(control) || !control.contextMenu.empty();
        if (label_->testAttribute(Qt::WA_TransparentForMouseEvents) == clickable) {
            label_->setAttribute(Qt::WA_TransparentForMouseEvents, !clickable);
        }
        // The device draws a static's text right inside its border; Qt's own indent of half
        // an "x" would cost a bordered two-line note its second line. One layout pixel of
        // room keeps the text off the border.
        const int indent = label_->frameShape() == QFrame::NoFrame ? 0 : context.scale.length(1);
        if (label_->indent() != indent) {
            label_->setIndent(indent);
        }
    }
    bool fillsBackground() const override { return true; }

    // A figure the user selects and copies is never shortened: it is set smaller instead.
    QFont fitFont(const QFont& font, const Control& control, QSize size) const override {
        if (!isSelectable(control) || control.text.empty()) {
            return font;
        }
        const int pixels =
            fittingPixelSize(font, toQString(control.text), size.width(), kSmallestFigurePixels);
        if (pixels == font.pixelSize()) {
            return font;
        }
        QFont fitted = font;
        fitted.setPixelSize(pixels);
        return fitted;
    }

    // Any other text that would not fit its lines ends in "…" after the last word that does.
    void fitText(const Control& control) override {
        const QString whole = fromDeviceLines(control.text);
        const QRect room = textRoom();
        if (whole == fittedWhole_ && room.size() == fittedRoom_ && label_->font() == fittedFont_) {
            return;
        }
        fittedWhole_ = whole;
        fittedRoom_ = room.size();
        fittedFont_ = label_->font();
        const QString shown = isSelectable(control)
                                  ? whole
                                  : elidedLines(whole, label_->fontMetrics(), room.size(),
                                                static_cast<int>(label_->alignment()));
        shortened_ = shown != whole ? whole : QString();
        if (label_->text() != shown) {
            label_->setText(shown);
        }
    }

    QString shortenedText() const override { return shortened_; }

  private:
    // Where the label lays its text out: inside its frame, less the indent on the sides it is
    // aligned to.
    QRect textRoom() const {
        QRect room = label_->contentsRect();
        const int indent = std::max(0, label_->indent());
        const Qt::Alignment align = label_->alignment();
        if ((align & Qt::AlignLeft) != 0) {
            room.setLeft(room.left() + indent);
        }
        if ((align & Qt::AlignRight) != 0) {
            room.setRight(room.right() - indent);
        }
        if ((align & Qt::AlignTop) != 0) {
            room.setTop(room.top() + indent);
        }
        return room;
    }

    QLabel* label_;
    QString shortened_;
    QString fittedWhole_;
    QSize fittedRoom_;
    QFont fittedFont_;
};

// A static picture: its bitmap at the top left corner, at the bitmap's own size in layout
// pixels times the scale (an icon, which has no size of its own, fills the control), rendered
// for the screen's pixel density when it is painted.
class PictureWidget : public QWidget {
  public:
    using QWidget::QWidget;

    void setPicture(int bitmap, QSize size) {
        if (bitmap != bitmap_ || size != size_) {
            bitmap_ = bitmap;
            size_ = size;
            update();
        }
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        const QPixmap picture = bitmapPixmap(bitmap_, size_, devicePixelRatioF());
        if (!picture.isNull()) {
            QPainter(this).drawPixmap(0, 0, picture);
        }
    }

  private:
    int bitmap_ = 0;
    QSize size_;
};

class PictureView : public ControlViewBase {
  public:
    PictureView(const Control& control, QWidget* parent, ControlActions& actions)
        : ControlViewBase(new PictureWidget(parent), control.id, actions),
          picture_(static_cast<PictureWidget*>(widget())) {
        picture_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void syncState(const Control& control, const ViewContext& context) override {
        const QSize own = bitmapLayoutSize(control.bitmap);
        const Rect drawn{control.rect.x, control.rect.y,
                         own.isValid() ? own.width() : control.rect.w,
                         own.isValid() ? own.height() : control.rect.h};
        picture_->setPicture(control.bitmap, context.scale.toWindow(drawn).size());
    }

  private:
    PictureWidget* picture_;
};

// A group box's caption lies on its own background, as the device draws it, so it stays
// readable on whatever the frame surrounds; inside the frame, what lies behind shows through.
class CaptionedGroupBox : public QGroupBox {
  public:
    using QGroupBox::QGroupBox;

  protected:
    void paintEvent(QPaintEvent* event) override {
        if (!title().isEmpty()) {
            QStyleOptionGroupBox option;
            initStyleOption(&option);
            const QRect caption = style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                          QStyle::SC_GroupBoxLabel, this);
            QPainter(this).fillRect(caption, palette().color(QPalette::Window));
        }
        QGroupBox::paintEvent(event);
    }
};

class GroupBoxView : public ControlViewBase {
  public:
    GroupBoxView(const Control& control, QWidget* parent, ControlActions& actions)
        : ControlViewBase(new CaptionedGroupBox(parent), control.id, actions),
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
