#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "platform/quit_message.h"

namespace tallimer::platform {

class MemoryPlatform;

// Where the user's actions come from when nobody sits at a screen: a test script or the
// driver's standard input. Each call performs the next action on the platform's topmost
// dialog (through the Dialog's user* calls) and returns false once the input has ended.
class MemoryEventSource {
  public:
    virtual ~MemoryEventSource() = default;
    virtual bool next(MemoryPlatform& platform) = 0;
};

// An event source that plays a list of actions, one per call. Nested modal loops take the
// following actions, as they would from a real user.
class ScriptedEvents : public MemoryEventSource {
  public:
    using Action = std::function<void(MemoryPlatform&)>;
    void add(Action action) { actions_.push_back(std::move(action)); }
    bool next(MemoryPlatform& platform) override;
    bool empty() const { return actions_.empty(); }

  private:
    std::deque<Action> actions_;
};

// One message box as it was shown, with the answer it returned.
struct MessageRecord {
    std::wstring caption;
    std::wstring text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    MessageAnswer answer = MessageAnswer::Ok;
    std::wstring detail;  // the window's explanatory second line, if any
};

// A program or page the program started.
struct LaunchRecord {
    bool isUrl = false;
    std::wstring target;  // program path or URL
    std::vector<std::wstring> arguments;
};

// The platform on the control model alone: no window, no clock, no real clipboard. Modal
// dialogs run nested loops fed by a MemoryEventSource; timers and sleeps run on a virtual
// clock; message boxes answer from a script and are recorded; every service a test might
// want to break can be told to fail.
//
// When the event source runs dry while dialogs are still open, every loop ends as if the quit
// message had been posted with code 0, so a script that stops early still shuts down normally.
class MemoryPlatform : public Platform {
  public:
    MemoryPlatform();
    ~MemoryPlatform() override;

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
    MessageAnswer messageBox(Dialog* owner, std::wstring_view text, std::wstring_view caption,
                             MessageButtons buttons, MessageIcon icon) override;
    void startTimer(Dialog& dialog, int timerId, int periodMs) override;
    void stopTimer(Dialog& dialog, int timerId) override;
    void sleepMs(int milliseconds) override;
    // No one tells this backend of changes to files: the top dialog, when it watches files,
    // hears onFilesChanged before every action of the event source, and looks for itself.
    void watchFiles(Dialog& dialog, const std::vector<std::filesystem::path>& paths) override;
    bool openClipboard() override;
    void closeClipboard() override;
    bool emptyClipboard() override;
    std::optional<std::wstring> clipboardText() override;
    bool setClipboardText(std::wstring_view text) override;
    bool startProgram(const std::wstring& program,
                      const std::vector<std::wstring>& arguments) override;
    bool openUrl(const std::wstring& url) override;
    ScreenMetrics screen() const override { return screen_; }
    OsVersion osVersion() const override { return os_; }
    DateTime localNow() const override { return localNow_ ? *localNow_ : systemLocalNow(); }
    void setWaitCursor(bool shown) override;
    bool inputPanelShown() const override { return inputPanel_; }
    void setInputPanel(bool shown) override { inputPanel_ = shown; }

    // --- Driving ---
    // Not owned; must outlive every runModal. Null: loops end at once, as at end of input.
    void setEventSource(MemoryEventSource* source) { source_ = source; }
    // Open dialogs, bottom (the main screen) to top.
    const std::vector<Dialog*>& dialogs() const { return stack_; }
    // Fires every running timer once, in the order they were started.
    void tick();
    // The screen changes; every open dialog hears of it, bottom to top.
    void setScreen(const ScreenMetrics& metrics);
    void setOsVersion(const OsVersion& version) { os_ = version; }
    // Fixes the local date and time (nullopt: the system clock's again).
    void setLocalNow(std::optional<DateTime> now) { localNow_ = now; }
    // Milliseconds slept so far on the virtual clock.
    long long virtualTimeMs() const { return clockMs_; }
    bool quitPosted() const { return quit_.posted(); }
    // The top dialog, when it watches files, hears onFilesChanged now. The loops do this before
    // every action; an event source that waited for its input calls it again before acting.
    void lookAtWatchedFiles();
    // The files the dialog watches; empty when it watches none.
    std::vector<std::filesystem::path> watchedFiles(const Dialog& dialog) const;

    // --- Message boxes ---
    // The next box takes the first queued answer; with none queued it gets OK, or No when it
    // asks Yes or No.
    void queueAnswer(MessageAnswer answer) { answers_.push_back(answer); }
    std::size_t queuedAnswers() const { return answers_.size(); }
    const std::vector<MessageRecord>& messages() const { return messages_; }
    // The status lines shown, oldest first.
    void showStatus(std::wstring_view text) override { statuses_.emplace_back(text); }
    const std::vector<std::wstring>& statuses() const { return statuses_; }
    // The boxes shown since the last call; they stay in messages().
    std::vector<MessageRecord> takeNewMessages();

    // --- Clipboard ---
    // Sets (or with nullopt empties) the clipboard from outside, as another program would.
    void setClipboardContents(std::optional<std::wstring> text) { clipboard_ = std::move(text); }
    const std::optional<std::wstring>& clipboardContents() const { return clipboard_; }
    // The next `count` attempts to open the clipboard fail.
    void failClipboardOpens(int count) { clipboardFailures_ = count; }
    bool clipboardOpen() const { return clipboardOpen_; }
    int clipboardOpenAttempts() const { return clipboardAttempts_; }

    // --- Programs and pages ---
    const std::vector<LaunchRecord>& launched() const { return launched_; }
    void failLaunches(bool fail) { failLaunches_ = fail; }

    // --- Shell ---
    void failFullScreen(bool fail) { failFullScreen_ = fail; }
    void failMenuBar(bool fail) { failMenuBar_ = fail; }
    bool isFullScreen(const Dialog& dialog) const;
    // Another instance "runs": raiseRunningInstance reports it, counts the raise and keeps
    // the query handed over.
    void setRunningInstance(bool running) { otherInstance_ = running; }
    int instanceRaises() const { return instanceRaises_; }
    const std::string& handedOverQuery() const { return handedOverQuery_; }
    // A later start hands this one its query: the first dialog hears it once no other dialog
    // is over it (message boxes here are answered at once, so none is ever open in between).
    void handOverQuery(std::string_view query);
    int bringToFrontCount() const { return frontRequests_; }
    bool waitCursorShown() const { return waitCursor_; }
    int waitCursorShows() const { return waitCursorShows_; }

  private:
    void tellPendingQuery();

    struct Timer {
        Dialog* dialog = nullptr;
        int id = 0;
        int periodMs = 0;
    };

    struct FileWatch {
        Dialog* dialog = nullptr;
        std::vector<std::filesystem::path> paths;
    };

    void removeTimersOf(const Dialog* dialog);
    void fitToScreen(Dialog& dialog);

    MemoryEventSource* source_ = nullptr;
    std::vector<Dialog*> stack_;
    std::vector<const Dialog*> fullScreen_;
    QuitMessage quit_;

    std::vector<Timer> timers_;
    long long clockMs_ = 0;
    std::vector<FileWatch> fileWatches_;

    std::deque<MessageAnswer> answers_;
    std::vector<MessageRecord> messages_;
    std::vector<std::wstring> statuses_;
    std::size_t messagesTaken_ = 0;

    std::optional<std::wstring> clipboard_;
    bool clipboardOpen_ = false;
    int clipboardFailures_ = 0;
    int clipboardAttempts_ = 0;

    std::vector<LaunchRecord> launched_;
    bool failLaunches_ = false;

    ScreenMetrics screen_;
    OsVersion os_;
    std::optional<DateTime> localNow_;
    bool failFullScreen_ = false;
    bool failMenuBar_ = false;
    bool otherInstance_ = false;
    int instanceRaises_ = 0;
    std::string handedOverQuery_;
    std::string pendingQuery_;  // handed over while a dialog covered the first one
    int frontRequests_ = 0;
    bool waitCursor_ = false;
    int waitCursorShows_ = 0;
    bool inputPanel_ = false;
};

}  // namespace tallimer::platform
