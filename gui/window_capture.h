#pragma once

#include <QString>

class QWidget;

namespace tallimer::gui {

// Renders the window as it shows now into a PNG file; false (with the reason) if it cannot.
bool saveWindowImage(QWidget& window, const QString& file, QString& error);

}  // namespace tallimer::gui
