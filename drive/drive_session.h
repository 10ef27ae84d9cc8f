#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "drive/script_line.h"
#include "platform/memory/memory_platform.h"

namespace tallimer::drive {

// The driver's event source: reads one command a line from `in` and writes exactly one line of
// JSON to `out` for each: "ok" for an action, the value asked for, or {"error": "..."} for a
// command it cannot carry out (and then goes on). Commands act on the topmost open dialog.
// Blank lines and lines starting with "#" are not commands and get no answer.
//
// An action is checked before it is done and answered "ok" before the program reacts to it,
// so a dialog the action opens (which takes the following commands) cannot reorder answers.
//
// At the end of input, or after "quit" (answered "ok"), the main screen gets Exit (32771) and
// the program shuts down normally.
class DriveSession : public platform::MemoryEventSource {
  public:
    DriveSession(std::istream& in, std::ostream& out);

    bool next(platform::MemoryPlatform& platform) override;

    // One command line: writes its answer; false when the line was "quit".
    bool execute(platform::MemoryPlatform& platform, std::string_view line);

  private:
    void sendExit(platform::MemoryPlatform& platform);

    std::istream& in_;
    std::ostream& out_;
    bool finished_ = false;
};

}  // namespace tallimer::drive
