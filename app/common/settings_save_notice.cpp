/*
 * Decides whether a failed settings save is told to the user, and words it. A failure at load
 * silences both afterSave and afterFinalSave for the life of the object. Otherwise afterSave
 * remembers the failure it last showed and forgets it on a success, while afterFinalSave ignores
 * that memory. The messages share codeAndReason, so a code reads the same in a box and on standard
 * error.
 */
#include "app/common/settings_save_notice.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/common/messages.h"
#include "core/captions.h"
#include "storage/text_codec.h"

namespace tallimer::app {
namespace {

// Stands in the middle of a sentence: the users put "To keep them, " or the like before it and
// their own ending after it, hence the small first letter and no full stop.
constexpr std::wstring_view kWhatToDo =
    L"free some disk space, or make the file and its folder writable";

// Why a save failed, in words after the error code.
std::wstring reasonText(int code) {
    // The codes listed have a meaning of their own for a settings save, which the system's general
    // text would not convey; other codes use that text.
    switch (code) {
        case kResultRefused:
            return L"it is not a settings file Tallimer can read";
        case ENOENT:
            return L"the file no longer holds Tallimer's settings key";
        case EFBIG:
            return L"the file would grow past the 16 MiB Tallimer reads";
        default:
            return decodeText(std::strerror(code));
    }
}

std::wstring codeAndReason(int code) {
    return L"error code " + std::to_wstring(code) + L": " + reasonText(code);
}

// The path counts too: the same code for another file is a new failure.
bool sameFailure(const FileResult& a, const FileResult& b) {
    return a.code == b.code && a.path == b.path;
}

}  // namespace

SettingsSaveNotice::SettingsSaveNotice(const FileResult& loadResult)
    : toldAtStart_(!loadResult.ok()) {}

void SettingsSaveNotice::afterSave(platform::Platform& platform, platform::Dialog* owner,
                                   const FileResult& saved) {
    if (saved.ok()) {
        lastShown_.reset();  // a later failure is news again
        return;
    }
    // Only the last failure shown is remembered. Failures with codes A, A, B, A on one file give
    // boxes for the first A, for B and for the last A.
    if (toldAtStart_ || (lastShown_ && sameFailure(*lastShown_, saved))) {
        return;
    }
    lastShown_ = saved;
    platform.messageBox(owner, settingsSaveFailedMessage(saved), kErrorCaption,
                        platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
}

void SettingsSaveNotice::afterFinalSave(const FileResult& saved) {
    // lastShown_ is left out on purpose of this test: the box of settingsSaveFailedMessage says
    // that the settings are saved again at closing, so a failure of that save is reported even
    // when the same one was shown before.
    if (saved.ok() || toldAtStart_) {
        return;
    }
    const std::string line = settingsSaveFailedLine(saved);
    std::fputs(line.c_str(), stderr);
    // Pushes the line out at once, even if standard error has been given a buffer.
    std::fflush(stderr);
}

std::wstring settingsUnusableMessage(const FileResult& loadResult) {
    const std::wstring file = pathText(loadResult.path);
    // Shared by the two cases where the file itself cannot be used, so the advice is to move or
    // repair it. The last case below advises on disk space and permissions instead.
    constexpr std::wstring_view kNotSaved =
        L"  It is left as it is, and the settings you change will not be saved.  To keep them, "
        L"move the file away or repair it, then start Tallimer again.";
    if (loadResult.code == kResultRefused) {
        return L"The settings file " + file + L" is not a settings file Tallimer can read." +
               std::wstring(kNotSaved);
    }
    // This one code stands for several causes, so the message lists them instead of giving the
    // system's text for it.
    if (loadResult.code == EIO) {
        return L"The settings file " + file +
               L" cannot be read (it may be a folder, a special file, too large, or not "
               L"readable by you)." +
               std::wstring(kNotSaved);
    }
    // The file was fine (or missing) but the settings key could not be written into it.
    return L"Tallimer cannot save its settings to " + file + L" (" +
           codeAndReason(loadResult.code) +
           L").  The settings you change will not be saved.  To keep them, " +
           std::wstring(kWhatToDo) + L", then start Tallimer again.";
}

std::wstring settingsSaveFailedMessage(const FileResult& saved) {
    return L"Your settings could not be saved to " + pathText(saved.path) + L" (" +
           codeAndReason(saved.code) + L").  The file is left as it was.  To keep your settings, " +
           std::wstring(kWhatToDo) + L"; they are saved again when you close Tallimer.";
}

std::string settingsSaveFailedLine(const FileResult& saved) {
    // Standard error takes the path's own bytes; only the reason is converted.
    return "tallimer: your settings could not be saved to " + saved.path.string() + " (" +
           encodeText(codeAndReason(saved.code)) +
           "); this session's changes are lost.  Next time, " + encodeText(kWhatToDo) + ".\n";
}

}  // namespace tallimer::app
