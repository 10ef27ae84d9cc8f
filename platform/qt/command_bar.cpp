#include "platform/qt/command_bar.h"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

#include "platform/qt/control_view_base.h"
#include "platform/qt/images.h"
#include "platform/qt/menu_view.h"

namespace tallimer::platform::qt {
namespace {

// A button text with its first letter as the Alt mnemonic, unless it names one itself.
QString withMnemonic(const std::wstring& text) {
    QString shown = toQString(text);
    if (!shown.isEmpty() && !shown.contains(QLatin1Char('&'))) {
        shown.prepend(QLatin1Char('&'));
    }
    return shown;
}

// On the device the toolbar's images are 16 x 16 and the bar's text is 11 pixels high.
constexpr int kToolbarImageSide = 16;
constexpr int kBarTextHeight = 11;

// A toolbar button without an image shows the first word of its tool tip.
QString toolbarFallbackText(const std::wstring& tip) {
    const QString text = toQString(tip);
    return text.section(QLatin1Char(' '), 0, 0);
}

}  // namespace

CommandBar::CommandBar(CommandSink sink, QWidget* parent)
    : QWidget(parent), sink_(std::move(sink)), layout_(new QHBoxLayout(this)) {
    layout_->setContentsMargins(kCommandBarMargin, kCommandBarMargin, kCommandBarMargin,
                                kCommandBarMargin);
    layout_->setSpacing(kCommandBarMargin);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    applyScale();
}

void CommandBar::setScale(double factor) {
    if (factor > 0.0 && factor != scale_) {
        scale_ = factor;
        applyScale();
    }
}

void CommandBar::applyScale() {
    // The device writes the bar in its system font, the face of the dialogs' controls; the
    // controls have it loaded by now.
    QFont scaled(dialogFontFace());
    scaled.setPixelSize(std::max(1, static_cast<int>(std::lround(kBarTextHeight * scale_))));
    setFont(scaled);
    const int margin = std::max(1, static_cast<int>(std::lround(kCommandBarMargin * scale_)));
    layout_->setContentsMargins(margin, 0, margin, 0);
    const int side = std::max(1, static_cast<int>(std::lround(kToolbarImageSide * scale_)));
    const QSize imageSize(side, side);
    for (const auto& [button, image] : imageButtons_) {
        const QPixmap picture =
            toolbarImagePixmap(bar_->toolbarBitmap(), image, imageSize, devicePixelRatioF());
        button->setIcon(QIcon(picture));
        button->setIconSize(imageSize);
    }
}

std::vector<QWidget*> CommandBar::tabStops() const {
    std::vector<QWidget*> stops;
    for (int i = 0; i < layout_->count(); ++i) {
        QWidget* widget = layout_->itemAt(i)->widget();
        if (widget != nullptr && (widget->focusPolicy() & Qt::TabFocus) != 0) {
            stops.push_back(widget);
        }
    }
    return stops;
}

bool CommandBar::eventFilter(QObject* watched, QEvent* event) {
    // Alt and a letter reach a button as a shortcut event; a click from the mouse does not.
    if (event->type() == QEvent::Shortcut) {
        keyboardOpened_ = qobject_cast<QToolButton*>(watched);
    }
    return QWidget::eventFilter(watched, event);
}

std::wstring CommandBar::signatureOf(const MenuBar* bar, bool doneButton) const {
    std::wstring signature = doneButton ? L"done|" : L"|";
    if (bar == nullptr) {
        return signature;
    }
    for (const MenuBar::Button& button : bar->buttons()) {
        signature += std::to_wstring(button.command) + L':' + button.text + L'|';
    }
    signature += L"toolbar " + std::to_wstring(bar->toolbarBitmap()) + L'|';
    for (const ToolbarButton& button : bar->toolbar()) {
        signature += button.separator ? std::wstring(L"-|")
                                      : std::to_wstring(button.image) + L':' +
                                            std::to_wstring(button.command) + L'|';
    }
    for (const std::wstring& tip : bar->toolTips()) {
        signature += tip + L'|';
    }
    return signature;
}

void CommandBar::showBar(MenuBar* bar, bool doneButton) {
    std::wstring signature = signatureOf(bar, doneButton);
    if (bar == bar_ && signature == shownSignature_) {
        return;
    }
    bar_ = bar;
    shownSignature_ = std::move(signature);
    rebuild(doneButton);
}

void CommandBar::rebuild(bool doneButton) {
    // A button may be rebuilt away while its own click is being handled: let it go later.
    while (QLayoutItem* item = layout_->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    imageButtons_.clear();
    keyboardOpened_ = nullptr;
    std::size_t tip = 0;
    const auto nextTip = [this, &tip]() -> QString {
        const std::vector<std::wstring>& tips = bar_->toolTips();
        return tip < tips.size() ? toQString(tips[tip++]) : QString();
    };
    bool hasDone = false;
    if (bar_ != nullptr) {
        for (const MenuBar::Button& model : bar_->buttons()) {
            auto* button = new QToolButton(this);
            button->setText(withMnemonic(model.text));
            button->setToolTip(nextTip());
            button->setAutoRaise(true);
            button->setFocusPolicy(Qt::TabFocus);
            button->installEventFilter(this);
            const int command = model.command;
            hasDone = hasDone || (command == kDoneCommand && !model.popup);
            if (model.popup) {
                QObject::connect(button, &QToolButton::clicked, this,
                                 [this, command, button] { openPopup(command, button); });
            } else {
                QObject::connect(button, &QToolButton::clicked, this,
                                 [this, command] { sink_(command); });
            }
            layout_->addWidget(button);
        }
        for (const ToolbarButton& model : bar_->toolbar()) {
            if (model.separator) {
                auto* line = new QFrame(this);
                line->setFrameShape(QFrame::VLine);
                line->setFrameShadow(QFrame::Sunken);
                layout_->addWidget(line);
                continue;
            }
            auto* button = new QToolButton(this);
            const QString tipText = nextTip();
            button->setToolTip(tipText);
            button->setAccessibleName(tipText);
            button->setAutoRaise(true);
            button->setFocusPolicy(Qt::TabFocus);
            const QSize probe(kToolbarImageSide, kToolbarImageSide);
            if (!toolbarImagePixmap(bar_->toolbarBitmap(), model.image, probe, 1.0).isNull()) {
                imageButtons_.emplace_back(button, model.image);
            } else {
                button->setText(toolbarFallbackText(tipText.toStdWString()));
            }
            const int command = model.command;
            QObject::connect(button, &QToolButton::clicked, this,
                             [this, command] { sink_(command); });
            layout_->addWidget(button);
        }
    }
    layout_->addStretch(1);
    if (doneButton && !hasDone) {
        auto* done = new QToolButton(this);
        done->setText(QStringLiteral("&Done"));
        done->setAutoRaise(true);
        done->setFocusPolicy(Qt::TabFocus);
        QObject::connect(done, &QToolButton::clicked, this, [this] { sink_(kDoneCommand); });
        layout_->addWidget(done);
    }
    applyScale();
    // Shown now rather than on the layout's next turn, so their Alt keys work at once.
    for (int i = 0; i < layout_->count(); ++i) {
        if (QWidget* widget = layout_->itemAt(i)->widget()) {
            widget->show();
        }
    }
}

QMenu* CommandBar::buildPopup(int command, QWidget* parent) const {
    if (bar_ == nullptr) {
        return nullptr;
    }
    Menu* model = bar_->popupOf(command);
    if (model == nullptr) {
        return nullptr;
    }
    auto* menu = new QMenu(parent);
    menu->setFont(font());  // a popup is a window of its own: it takes the bar's size only so
    fillMenu(*menu, *model, bar_->shortcuts());
    return menu;
}

void CommandBar::openPopup(int command, QToolButton* button) {
    std::unique_ptr<QMenu> menu(buildPopup(command, this));
    if (!menu) {
        return;
    }
    // Opened from the keyboard, the first item is highlighted so the arrows and Enter go on
    // from there: by the Down key once the menu shows, as the user would. Highlighted from
    // the program before it shows, a first item with a submenu would open that submenu
    // behind the menu, and Right could then no longer move into it.
    if (keyboardOpened_ == button) {
        QMenu* opening = menu.get();
        QTimer::singleShot(0, opening, [opening] {
            if (opening->isVisible() && opening->activeAction() == nullptr) {
                QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
                QCoreApplication::sendEvent(opening, &down);
            }
        });
    }
    keyboardOpened_ = nullptr;
    // Drops up from the button, as the bar sits at the bottom of the window.
    const QPoint corner = button->mapToGlobal(QPoint(0, 0));
    const QAction* chosen = menu->exec(corner - QPoint(0, menu->sizeHint().height()));
    if (chosen == nullptr || !chosen->data().isValid()) {
        return;
    }
    const int chosenCommand = chosen->data().toInt();
    menu.reset();  // closed and gone before the command opens anything of its own
    sink_(chosenCommand);
}

}  // namespace tallimer::platform::qt
