#include "gui/window_capture.h"

#include <QImageWriter>
#include <QPixmap>
#include <QWidget>

namespace tallimer::gui {

bool saveWindowImage(QWidget& window, const QString& file, QString& error) {
    // Rendering the widgets themselves works with and without a real display.
    const QPixmap image = window.grab();
    if (image.isNull()) {
        error = QStringLiteral("the window could not be rendered");
        return false;
    }
    QImageWriter writer(file, "png");
    if (!writer.write(image.toImage())) {
        error = writer.errorString();
        return false;
    }
    return true;
}

}  // namespace tallimer::gui
