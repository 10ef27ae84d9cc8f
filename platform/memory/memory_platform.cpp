/*
 * Runs dialogs without a window: runModal puts a Dialog on the stack and pulls actions from the
 * event source until the quit state ends that dialog's loop. An action may open another dialog,
 * whose nested runModal draws on the same source and leaves the stack before the outer loop goes
 * on. Timers, file watches and full-screen entries refer to dialogs by address, so runModal drops
 * them before its Dialog goes out of scope. Message boxes, the clipboard and program launches work
 * on plain members that a test can set and read.
 */
#include "platform/memory/memory_platform.h"

#include <algorithm>
#include <utility>

#include "resources/menu_bars.h"

namespace tallimer::platform {

bool ScriptedEvents::next(MemoryPlatform& platform) {
    if (actions_.empty()) {
        return false;
    }
    // Taken off the queue before it runs, as the action may open a dialog whose loop calls next
    // again and must get the following action, not this one.
    Action action = std::move(actions_.front());
    actions_.pop_front();
    action(platform);
    return true;
}

MemoryPlatform::MemoryPlatform() = default;
MemoryPlatform::~MemoryPlatform() = default;

bool MemoryPlatform::raiseRunningInstance(std::string_view query) {
    if (!otherInstance_) {
        return false;
    }
    ++instanceRaises_;
    handedOverQuery_ = query;
    return true;
}

void MemoryPlatform::handOverQuery(std::string_view query) {
    if (!query.empty()) {
        // A newer query replaces one that is still waiting.
        pendingQuery_ = query;
        tellPendingQuery();
    }
}

void MemoryPlatform::tellPendingQuery() {
    // As the window does: only the first dialog opens queries, once nothing is over it.
    if (!pendingQuery_.empty() && stack_.size() == 1) {
        // The pending query is emptied before the handler hears it, so a dialog that the handler
        // opens and closes cannot cause a second delivery from the end of its runModal.
        stack_.back()->sendQueryHandedOver(std::exchange(pendingQuery_, {}));
    }
}

int MemoryPlatform::runModal(const resources::DialogTemplate& tmpl, DialogHandler& handler,
                             Dialog* parent) {
    Dialog dialog(tmpl, &handler, parent);
    // On the stack before onInit, so topDialog already gives this dialog there and a dialog opened
    // from onInit lies above it.
    stack_.push_back(&dialog);
    handler.onInit(dialog);
    while (!quit_.endsLoopOf(dialog)) {
        lookAtWatchedFiles();
        // Hearing of the files may have made the handler end the dialog; without this second look
        // the loop would still take one more action from the source.
        if (quit_.endsLoopOf(dialog)) {
            break;
        }
        if (source_ == nullptr || !source_->next(*this)) {
            // Input has ended: close down as the system would at shutdown.
            postQuit(0);
        }
    }
    // The handler hears this while its dialog is still on the stack. The removals come afterwards,
    // so they also catch a timer or watch started from onDestroy.
    handler.onDestroy(dialog);
    removeTimersOf(&dialog);
    std::erase_if(fileWatches_, [&](const FileWatch& watch) { return watch.dialog == &dialog; });
    std::erase(fullScreen_, &dialog);
    stack_.pop_back();
    // The pop may have uncovered the first dialog, which can now hear a query that had to wait.
    tellPendingQuery();

    // The stack is already popped, so the second argument is true only for the outermost dialog.
    return quit_.resultOf(dialog, stack_.empty());
}

Dialog* MemoryPlatform::topDialog() {
    return stack_.empty() ? nullptr : stack_.back();
}

bool MemoryPlatform::makeFullScreen(Dialog& dialog) {
    if (failFullScreen_) {
        return false;
    }
    // A repeated call fits the dialog again but adds no second entry.
    if (!isFullScreen(dialog)) {
        fullScreen_.push_back(&dialog);
    }
    fitToScreen(dialog);
    return true;
}

bool MemoryPlatform::isFullScreen(const Dialog& dialog) const {
    return std::find(fullScreen_.begin(), fullScreen_.end(), &dialog) != fullScreen_.end();
}

void MemoryPlatform::fitToScreen(Dialog& dialog) {
    dialog.setRect(Rect{0, 0, screen_.width, screen_.height});
}

bool MemoryPlatform::createMenuBar(Dialog& dialog, int menuBarId) {
    const resources::MenuBarTemplate* bar = resources::findMenuBar(menuBarId);
    if (failMenuBar_ || bar == nullptr) {
        return false;
    }
    dialog.setMenuBar(std::make_unique<MenuBar>(*bar));
    return true;
}

void MemoryPlatform::bringToFront(Dialog&) {
    ++frontRequests_;
}

void MemoryPlatform::postQuit(int exitCode) {
    quit_.post(exitCode);
}

MessageAnswer MemoryPlatform::messageBox(Dialog*, std::wstring_view text, std::wstring_view caption,
                                         MessageButtons buttons, MessageIcon icon) {
    MessageAnswer answer = buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    }
    messages_.push_back(
        MessageRecord{std::wstring(caption), std::wstring(text), icon, buttons, answer, {}});
    return answer;
}

MessageAnswer MemoryPlatform::messageBoxWithDetail(Dialog* owner, std::wstring_view text,
                                                   std::wstring_view detail,
                                                   std::wstring_view caption,
                                                   MessageButtons buttons, MessageIcon icon) {
    const MessageAnswer answer = messageBox(owner, text, caption, buttons, icon);
    // messageBox has just pushed its record, so the last one belongs to this box.
    messages_.back().detail = std::wstring(detail);
    return answer;
}

std::vector<MessageRecord> MemoryPlatform::takeNewMessages() {
    // messagesTaken_ is the index of the first record not yet handed out: with five recorded and
    // three taken, the last two are returned.
    std::vector<MessageRecord> fresh(messages_.begin() + static_cast<long>(messagesTaken_),
                                     messages_.end());
    messagesTaken_ = messages_.size();
    return fresh;
}

void MemoryPlatform::startTimer(Dialog& dialog, int timerId, int periodMs) {
    for (Timer& timer : timers_) {
        if (timer.dialog == &dialog && timer.id == timerId) {
            timer.periodMs = periodMs;  // restarting an id replaces it, as SetTimer does
            return;
        }
    }
    // New timers go to the end, which gives tick its order; a restarted one keeps its earlier
    // place.
    timers_.push_back(Timer{&dialog, timerId, periodMs});
}

void MemoryPlatform::stopTimer(Dialog& dialog, int timerId) {
    std::erase_if(timers_, [&](const Timer& timer) {
        return timer.dialog == &dialog && timer.id == timerId;
    });
}

void MemoryPlatform::removeTimersOf(const Dialog* dialog) {
    std::erase_if(timers_, [&](const Timer& timer) { return timer.dialog == dialog; });
}

void MemoryPlatform::watchFiles(Dialog& dialog, const std::vector<std::filesystem::path>& paths) {
    // A dialog has at most one watch: a new list replaces the old one, and an empty list just ends
    // it.
    std::erase_if(fileWatches_, [&](const FileWatch& watch) { return watch.dialog == &dialog; });
    if (!paths.empty()) {
        fileWatches_.push_back(FileWatch{&dialog, paths});
    }
}

std::vector<std::filesystem::path> MemoryPlatform::watchedFiles(const Dialog& dialog) const {
    for (const FileWatch& watch : fileWatches_) {
        if (watch.dialog == &dialog) {
            return watch.paths;
        }
    }
    return {};
}

void MemoryPlatform::lookAtWatchedFiles() {
    Dialog* top = topDialog();
    // With no dialog open top is null and matches no watch, which keeps the call below from using
    // it.
    const bool watching = std::any_of(fileWatches_.begin(), fileWatches_.end(),
                                      [&](const FileWatch& watch) { return watch.dialog == top; });
    if (watching) {
        top->sendFilesChanged();
    }
}

// Neither the periods nor the virtual clock are consulted here: each call is one firing, whatever
// periodMs says.
void MemoryPlatform::tick() {
    // A handler may start, stop or close anything while its timer fires: fire from a copy and
    // skip timers that are gone by the time their turn comes.
    const std::vector<Timer> due = timers_;
    for (const Timer& timer : due) {
        // A timer that a handler adds under a new id is not in the copy, so it first fires at the
        // next tick.
        const bool stillRunning =
            std::any_of(timers_.begin(), timers_.end(), [&](const Timer& running) {
                return running.dialog == timer.dialog && running.id == timer.id;
            });
        if (stillRunning) {
            timer.dialog->sendTimer(timer.id);
        }
    }
}

void MemoryPlatform::sleepMs(int milliseconds) {
    if (milliseconds > 0) {
        clockMs_ += milliseconds;
    }
}

bool MemoryPlatform::openClipboard() {
    // Failed attempts count too: after failClipboardOpens(2), two calls fail, the third opens, and
    // the attempts have grown by three.
    ++clipboardAttempts_;
    if (clipboardFailures_ > 0) {
        --clipboardFailures_;
        return false;
    }
    clipboardOpen_ = true;
    return true;
}

void MemoryPlatform::closeClipboard() {
    clipboardOpen_ = false;
}

bool MemoryPlatform::emptyClipboard() {
    if (!clipboardOpen_) {
        return false;
    }
    clipboard_.reset();
    return true;
}

// No value means either that the clipboard is not open or that it is open and holds no text.
std::optional<std::wstring> MemoryPlatform::clipboardText() {
    if (!clipboardOpen_) {
        return std::nullopt;
    }
    return clipboard_;
}

bool MemoryPlatform::setClipboardText(std::wstring_view text) {
    if (!clipboardOpen_) {
        return false;
    }
    clipboard_ = std::wstring(text);
    return true;
}

bool MemoryPlatform::startProgram(const std::wstring& program,
                                  const std::vector<std::wstring>& arguments) {
    if (failLaunches_) {
        return false;
    }
    launched_.push_back(LaunchRecord{false, program, arguments});
    return true;
}

bool MemoryPlatform::openUrl(const std::wstring& url) {
    if (failLaunches_) {
        return false;
    }
    launched_.push_back(LaunchRecord{true, url, {}});
    return true;
}

void MemoryPlatform::setWaitCursor(bool shown) {
    // Counts only the change from hidden to shown, so showing the cursor twice in a row adds one.
    if (shown && !waitCursor_) {
        ++waitCursorShows_;
    }
    waitCursor_ = shown;
}

void MemoryPlatform::setScreen(const ScreenMetrics& metrics) {
    // Stored first, because fitToScreen reads the new size from screen_.
    screen_ = metrics;
    // Copy: a handler may open or close dialogs while it hears of the change.
    const std::vector<Dialog*> open = stack_;
    for (Dialog* dialog : open) {
        // Compares addresses only, so a dialog that has closed since the copy was made is skipped
        // without being touched.
        if (std::find(stack_.begin(), stack_.end(), dialog) == stack_.end()) {
            continue;
        }
        // Fitted before the dialog is told, so its handler finds the new rectangle in place.
        if (isFullScreen(*dialog)) {
            fitToScreen(*dialog);
        }
        dialog->sendScreenChange();
    }
}

}  // namespace tallimer::platform
