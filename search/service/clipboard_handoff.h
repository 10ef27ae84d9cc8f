#pragma once

#include <QObject>
#include <QString>

namespace tallimer::search {

// Puts a text on the desktop's clipboard although the service has no window (and no GUI
// library, so it starts in milliseconds). KDE Plasma's clipboard, Klipper, takes it by its
// D-Bus call; where no Klipper is on the bus, a small helper program (tallimer-clipboard,
// beside the service) takes the clipboard and holds it until another program does. GNOME
// Shell copies the result itself (the metas' clipboardText), so there the helper only repeats
// it. Never waits: the call to Klipper is asynchronous and the helper is started detached.
class ClipboardHandoff : public QObject {
    Q_OBJECT

  public:
    using QObject::QObject;

    void copy(const QString& text);

  private:
    void startHelper(const QString& text);
};

}  // namespace tallimer::search
