#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialog.h"
#include "platform/local_time.h"
#include "resources/resource_types.h"

namespace tallimer::platform {

enum class MessageButtons { Ok, YesNo };
enum class MessageIcon { None, Stop, Exclamation, Information };
enum class MessageAnswer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

// Dialog results the screens use.
inline constexpr int kResultOk = 1;
inline constexpr int kResultCancel = 2;

struct ScreenMetrics {
    int width = 240;  // layout pixels
    int height = 320;
    int bitsPerPixel = 16;
    int dpiY = 96;  // vertical pixels per logical inch
};

struct OsVersion {
    int major = 5;
    int minor = 1;
};

// The windowing services every screen relies on. Two backends implement it: one in memory
// (tests and tallimer-drive) and one over Qt widgets (tallimer).
class Platform {
  public:
    virtual ~Platform() = default;

    // Finds a running instance of the program, brings its window to the front and hands it
    // `query` (none when empty): its first dialog hears onQueryHandedOver. True when one was
    // found, so this start should end at once.
    virtual bool raiseRunningInstance(std::string_view query) = 0;

    // Runs a dialog from its template modally: creates the model, calls the handler's onInit,
    // feeds events until the dialog ends, calls onDestroy, and returns the result.
    virtual int runModal(const resources::DialogTemplate& tmpl, DialogHandler& handler,
                         Dialog* parent) = 0;
    // The topmost open dialog, or nullptr.
    virtual Dialog* topDialog() = 0;
    // Makes a dialog fill the screen with a Done button; false when the shell refuses.
    virtual bool makeFullScreen(Dialog& dialog) = 0;
    // Creates the dialog's command bar from a menu-bar resource; false when that fails.
    virtual bool createMenuBar(Dialog& dialog, int menuBarId) = 0;
    virtual void bringToFront(Dialog& dialog) = 0;
    // Ends every running modal loop; the outermost dialog's runModal returns `exitCode`.
    virtual void postQuit(int exitCode) = 0;

    virtual MessageAnswer messageBox(Dialog* owner, std::wstring_view text,
                                     std::wstring_view caption, MessageButtons buttons,
                                     MessageIcon icon) = 0;
    // The same box with a second, explanatory line under the fixed text, where the backend
    // has room for one (the window); the fixed text itself stays exactly as it is.
    virtual MessageAnswer messageBoxWithDetail(Dialog* owner, std::wstring_view text,
                                               std::wstring_view detail, std::wstring_view caption,
                                               MessageButtons buttons, MessageIcon icon) {
        (void)detail;
        return messageBox(owner, text, caption, buttons, icon);
    }

    // A short line the window shows for a while in its status line, beside what the dialog
    // itself says (the converter's note); a backend without one has nothing to show.
    virtual void showStatus(std::wstring_view text) { (void)text; }

    // A repeating timer delivered to the dialog's handler as onTimer(timerId).
    virtual void startTimer(Dialog& dialog, int timerId, int periodMs) = 0;
    virtual void stopTimer(Dialog& dialog, int timerId) = 0;
    virtual void sleepMs(int milliseconds) = 0;

    // Files the dialog wants to hear of when another program changes, replaces, removes or
    // creates them. Its handler's onFilesChanged comes only while the dialog is the top one and
    // no message box is open (a change while it is covered is told once it is uncovered), and
    // it may come when nothing changed: the handler compares the versions it holds. A new call
    // replaces the list; the watch ends with the dialog.
    virtual void watchFiles(Dialog& dialog, const std::vector<std::filesystem::path>& paths) = 0;

    // Clipboard of Unicode text. Open before use and close on every path.
    virtual bool openClipboard() = 0;
    virtual void closeClipboard() = 0;
    virtual bool emptyClipboard() = 0;
    virtual std::optional<std::wstring> clipboardText() = 0;
    virtual bool setClipboardText(std::wstring_view text) = 0;

    // Starts a program with an argument list (never through a shell); false if it cannot.
    virtual bool startProgram(const std::wstring& program,
                              const std::vector<std::wstring>& arguments) = 0;
    // Opens a page or file in the user's browser; false if it cannot.
    virtual bool openUrl(const std::wstring& url) = 0;

    virtual ScreenMetrics screen() const = 0;
    virtual OsVersion osVersion() const = 0;

    // The local date and time, as a date picker starts with it.
    virtual DateTime localNow() const { return systemLocalNow(); }

    virtual void setWaitCursor(bool shown) = 0;
    virtual bool inputPanelShown() const = 0;
    virtual void setInputPanel(bool shown) = 0;
};

}  // namespace tallimer::platform
