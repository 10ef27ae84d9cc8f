#include "platform/qt/command_bar.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

#include "platform/qt/control_view_base.h"
#include "platform/qt/images.h"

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

void fillMenu(QMenu& menu, const Menu& model) {
    for (const Menu::Item& item : model.items()) {
        switch (item.kind) {
            case Menu::Item::Kind::Separator:
                menu.addSeparator();
                break;
            case Menu::Item::Kind::Popup: {
                QMenu* sub = menu.addMenu(toQString(item.text));
                if (item.popup) {
                    fillMenu(*sub, *item.popup);
                }
                break;
            }
            case Menu::Item::Kind::Command: {
                QAction* action = menu.addAction(toQString(item.text));
                action->setData(item.command);
                if (item.checked) {
                    action->setCheckable(true);
                    action->setChecked(true);
                }
                break;
            }
        }
    }
}

// The toolbar's images are 16 x 16, as the bar's text is, at the desktop's own size.
constexpr int kToolbarImageSide = 16;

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
            button->setAutoRaise(true);
            const QSize imageSize(kToolbarImageSide, kToolbarImageSide);
            const QPixmap picture = toolbarImagePixmap(bar_->toolbarBitmap(), model.image,
                                                       imageSize, devicePixelRatioF());
            if (!picture.isNull()) {
                button->setIcon(QIcon(picture));
                button->setIconSize(imageSize);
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
        QObject::connect(done, &QToolButton::clicked, this, [this] { sink_(kDoneCommand); });
        layout_->addWidget(done);
    }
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
    fillMenu(*menu, *model);
    return menu;
}

void CommandBar::openPopup(int command, QToolButton* button) {
    std::unique_ptr<QMenu> menu(buildPopup(command, this));
    if (!menu) {
        return;
    }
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
