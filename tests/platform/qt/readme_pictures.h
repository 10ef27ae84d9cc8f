#pragma once

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace tallimer::platform::qt::testing {

// With TALLIMER_README_PICTURES naming a folder, saves what `window` shows now as NAME.png
// there, an open menu or drop-down list drawn over it where it shows (a popup is a window of
// its own, which a grab of the main window leaves out); without it, does nothing.
// scripts/readme-pictures.sh makes the README's pictures of menus and lists this way.
inline void keepPictureForReadme(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("TALLIMER_README_PICTURES");
    if (folder.isEmpty()) {
        return;
    }
    const QPixmap shown = window.grab();
    QWidget* popup = QApplication::activePopupWidget();
    QRect canvas(QPoint(0, 0), shown.deviceIndependentSize().toSize());
    QPixmap popupShown;
    QPoint popupAt;
    if (popup != nullptr && popup->isVisible()) {
        popupShown = popup->grab();
        popupAt = popup->mapToGlobal(QPoint(0, 0)) - window.mapToGlobal(QPoint(0, 0));
        canvas |= QRect(popupAt, popupShown.deviceIndependentSize().toSize());
    }
    QPixmap picture(canvas.size() * shown.devicePixelRatio());
    picture.setDevicePixelRatio(shown.devicePixelRatio());
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawPixmap(-canvas.topLeft(), shown);
    if (!popupShown.isNull()) {
        painter.drawPixmap(popupAt - canvas.topLeft(), popupShown);
    }
    painter.end();
    picture.save(QDir(folder).filePath(name + QStringLiteral(".png")), "PNG");
}

}  // namespace tallimer::platform::qt::testing
