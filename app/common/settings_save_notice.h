#pragma once

#include <optional>
#include <string>

#include "platform/platform.h"
#include "storage/file_result.h"

namespace tallimer::app {

// What the user is told when the settings file cannot be read or written. A registry file that
// cannot be used at start is said once, then; every save of the session would fail the same
// way, so none of them repeats it. A save that fails during the session shows a message box,
// the same failure only once until a save succeeds again; the save at shutdown, with no window
// left to show a box, goes to standard error.
class SettingsSaveNotice {
  public:
    // loadResult: the settings load at start; a failure there is the one said at start.
    explicit SettingsSaveNotice(const FileResult& loadResult);

    // A save during the session.
    void afterSave(platform::Platform& platform, platform::Dialog* owner, const FileResult& saved);
    // The save at shutdown.
    void afterFinalSave(const FileResult& saved);

    // Whether start-up already said that no save can succeed.
    bool toldAtStart() const { return toldAtStart_; }

  private:
    bool toldAtStart_;
    std::optional<FileResult> lastShown_;
};

// The message at start when the settings file cannot be used: which file, why, and what to do.
std::wstring settingsUnusableMessage(const FileResult& loadResult);
// The message of a save that failed during the session.
std::wstring settingsSaveFailedMessage(const FileResult& saved);
// The line on standard error for a failed save at shutdown (ends in a line feed).
std::string settingsSaveFailedLine(const FileResult& saved);

}  // namespace tallimer::app
