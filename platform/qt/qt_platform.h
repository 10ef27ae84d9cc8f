#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

#include "platform/platform.h"
#include "platform/qt/dialog_page.h"
#include "platform/qt/main_window.h"
#include "platform/quit_message.h"

class QEventLoop;
class QFileSystemWatcher;
class QMessageBox;
class QTimer;

namespace tallimer::platform::qt {

class CommandBar;
class InstanceGuard;

struct QtPlatformOptions {
    // The device screen in layout pixels (--screen); the window's shape turns it.
    QSize screen{240, 320};
    OsVersion os;
    // Bits per pixel the program is told; 0: those of the real screen.
    int bitsPerPixel = 0;
    // False: message boxes are not shown but written to standard error and answered at once
    // (OK, or No when they ask Yes or No), for runs nobody watches.
    bool interactive = true;
    // Whether a second start hands over to the first; `instanceName` overrides the socket.
    bool singleInstance = true;
    QString instanceName;
    // The menu-bar resources by number.
    std::function<const resources::MenuBarTemplate*(int)> menuBars;
};

// The smallest scale of the device screen at which its texts stay readable; the window is
// never made smaller than the screen at this scale, unless the desktop has less room.
inline constexpr double kMinimumScale = 1.25;
// Room the desktop's window frame takes around a window's inside (its sides, and the title bar
// with the bottom edge): a window is made no larger than the desktop's room less this.
inline constexpr QSize kWindowFrameAllowance(16, 48);

// The platform over Qt widgets: every open dialog is a page of one window, its controls real
// widgets kept in line with the model, its menu bar a command bar along the bottom. Modal
// dialogs and message boxes run nested event loops.
class QtPlatform : public Platform, private PageHost, private WindowEvents {
  public:
    explicit QtPlatform(QtPlatformOptions options);
    ~QtPlatform() override;

    // --- Platform ---
    bool raiseRunningInstance(std::string_view query) override;
    int runModal(const resources::DialogTemplate& tmpl, DialogHandler& handler,
                 Dialog* parent) override;
    Dialog* topDialog() override;
    bool makeFullScreen(Dialog& dialog) override;
    bool createMenuBar(Dialog& dialog, int menuBarId) override;
    void bringToFront(Dialog& dialog) override;
    void postQuit(int exitCode) override;
    MessageAnswer messageBoxWithDetail(Dialog* owner, std::wstring_view text,
                                       std::wstring_view detail, std::wstring_view caption,
                                       MessageButtons buttons, MessageIcon icon) override;
    void showStatus(std::wstring_view text) override;
    MessageAnswer messageBox(Dialog* owner, std::wstring_view text, std::wstring_view caption,
                             MessageButtons buttons, MessageIcon icon) override;
    void startTimer(Dialog& dialog, int timerId, int periodMs) override;
    void stopTimer(Dialog& dialog, int timerId) override;
    void sleepMs(int milliseconds) override;
    // A file system watcher on the files and their folders (a save by rename replaces the file
    // the watcher held), set up once the window has first been painted.
    void watchFiles(Dialog& dialog, const std::vector<std::filesystem::path>& paths) override;
    bool openClipboard() override;
    void closeClipboard() override;
    bool emptyClipboard() override;
    std::optional<std::wstring> clipboardText() override;
    bool setClipboardText(std::wstring_view text) override;
    bool startProgram(const std::wstring& program,
                      const std::vector<std::wstring>& arguments) override;
    bool openUrl(const std::wstring& url) override;
    ScreenMetrics screen() const override;
    OsVersion osVersion() const override { return options_.os; }
    void setWaitCursor(bool shown) override;
    bool inputPanelShown() const override { return inputPanel_; }
    void setInputPanel(bool shown) override { inputPanel_ = shown; }

    // --- For the program and its tests ---
    // The window; null until the first dialog opens.
    MainWindow* window() const { return window_.get(); }
    // Runs once, when the window has first been painted with a dialog on it.
    void setFirstShownAction(std::function<void()> action) { firstShown_ = std::move(action); }
    // The widget of a control of an open dialog, or nullptr.
    QWidget* widgetOf(const Dialog& dialog, int id) const;
    CommandBar* commandBarOf(const Dialog& dialog) const;
    bool isFullScreen(const Dialog& dialog) const;
    // Where the window opens, if called before it does: the top left corner of its frame and
    // the size of its inside, as windowPlace() gave them last time (made to fit the screens).
    // Otherwise it opens at its default size where the desktop puts it.
    void restoreWindowPlace(QRect place, bool maximized);
    // Where the window is now and whether it is maximized; the place is the one it would
    // return to from maximized.
    QRect windowPlace() const;
    bool windowMaximized() const;
    // The smallest inside the window may have: the device screen, in its tallest shape, at
    // kMinimumScale, within the primary screen's room (in the screen's own units, as every
    // place here is).
    QSize minimumWindowSize() const;

  private:
    struct OpenDialog {
        Dialog* dialog = nullptr;
        DialogPage* page = nullptr;
        CommandBar* bar = nullptr;
        QEventLoop* loop = nullptr;
        bool fullScreen = false;
    };

    // PageHost
    void pageNeedsFlush() override;
    void userActed() override;
    // WindowEvents
    void windowResized(QSize inside) override;
    void keyLeftOver(QKeyEvent& event) override;
    void windowCloseRequested() override;
    void windowFirstShown() override;

    void ensureWindow();
    void showWindow();
    void sizeWindowForOpening();
    void setProgramIcon();
    // Brings every widget in line with its model, arranges the window and ends the loops of
    // dialogs that have ended; runs after everything that may have changed a model.
    void settle();
    void arrange();
    // The Tab key runs through the top dialog's controls, then its command bar, and round.
    void chainTabStops();
    void tellScreenChanged();
    void raiseWindow();
    OpenDialog* entryOf(const Dialog& dialog) const;
    void timerFired(Dialog* dialog, int timerId);
    void removeTimersOf(const Dialog* dialog);

    struct FileWatch {
        Dialog* dialog = nullptr;
        std::vector<std::filesystem::path> paths;
        bool pending = false;  // a change not yet told
    };
    // (Re)starts the file system watcher on every watched file and folder; the watchers then
    // look once, for changes made before the watch began.
    void startWatchingFiles();
    void filesMayHaveChanged();
    // Tells each watching dialog of a pending change if it is on top and no box is open.
    void tellFileChanges();
    // Hands a later start's query (pendingQuery_) to the program's first screen once it is
    // the only dialog and no message box is open.
    void tellPendingQuery();
    void tellPendingQuerySoon();
    void tellFileChangesSoon();

    QtPlatformOptions options_;
    QSize layoutSize_;
    std::unique_ptr<QObject> context_;  // receiver of queued calls
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<InstanceGuard> guard_;
    std::string pendingQuery_;  // handed over by a later start, not yet opened
    std::vector<std::unique_ptr<OpenDialog>> stack_;
    bool flushQueued_ = false;
    bool screenChangeQueued_ = false;
    QuitMessage quit_;
    bool windowShown_ = false;
    bool windowSized_ = false;
    bool programIconSet_ = false;
    bool firstShownDone_ = false;
    std::function<void()> firstShown_;
    std::map<std::pair<const Dialog*, int>, QTimer*> timers_;
    std::vector<FileWatch> fileWatches_;
    std::unique_ptr<QFileSystemWatcher> fileWatcher_;
    QTimer* fileSettleTimer_ = nullptr;  // owned by context_
    std::vector<QMessageBox*> openBoxes_;
    bool clipboardOpen_ = false;
    bool waitCursor_ = false;
    bool inputPanel_ = false;
    std::optional<QRect> restoredPlace_;
    bool restoredMaximized_ = false;
};

}  // namespace tallimer::platform::qt
