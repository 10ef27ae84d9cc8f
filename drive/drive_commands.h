#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/script_line.h"
#include "platform/dialog.h"
#include "platform/memory/memory_platform.h"

namespace tallimer::drive {

// One command line being carried out: its words, the platform, the topmost dialog for a command
// that acts on one, and the single line of answer it writes.
struct DriveCall {
    platform::MemoryPlatform& platform;
    const std::vector<Word>& words;
    std::ostream& out;
    platform::Dialog* dialog = nullptr;  // set for the commands on the topmost dialog
    bool quit = false;                   // set by "quit": the session ends after its answer

    std::size_t arguments() const { return words.size() - 1; }
    // Word `index` as a whole number in 0..2^31-1; nothing when it is missing or no number.
    std::optional<int> countAt(std::size_t index) const;
    // Word `index` is the bare (unquoted) word `text`.
    bool bareWordAt(std::size_t index, std::wstring_view text) const;

    void answer(const std::string& json);
    void ok() { answer("\"ok\""); }
    void fail(const std::string& message);
    void usage(std::string_view form) { fail("usage: " + std::string(form)); }
};

// One row of the driver's command table.
struct DriveCommand {
    std::string_view name;
    bool onDialog;  // acts on the topmost dialog: refused while none is open
    void (*run)(DriveCall& call);
};

// The row for command `name`; nullptr for an unknown command.
const DriveCommand* findDriveCommand(std::string_view name);

}  // namespace tallimer::drive
