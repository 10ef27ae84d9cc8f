#include "drive/drive_session.h"

#include <chrono>
#include <istream>
#include <string>
#include <thread>

#include "drive/drive_commands.h"
#include "resources/ids.h"
#include "storage/text_codec.h"

namespace tallimer::drive {

using platform::MemoryPlatform;

namespace {

constexpr int kDownloadPollMs = 20;

}  // namespace

DriveSession::DriveSession(std::istream& in, std::ostream& out) : in_(in), out_(out) {}

bool DriveSession::next(MemoryPlatform& platform) {
    if (finished_) {
        return false;
    }
    const platform::Dialog* top = platform.dialogs().empty() ? nullptr : platform.dialogs().back();
    if (top != nullptr && top->templateId() == resources::kDlgDownload) {
        // The download runs on its own: its progress dialog polls on the real clock, and no
        // command is read until the update has ended.
        std::this_thread::sleep_for(std::chrono::milliseconds(kDownloadPollMs));
        platform.tick();
        return true;
    }
    std::string line;
    while (std::getline(in_, line)) {
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') {
            continue;  // not a command
        }
        // Another program may have changed a data file while the line was awaited.
        platform.lookAtWatchedFiles();
        if (!execute(platform, line)) {
            finished_ = true;
            sendExit(platform);
        }
        return true;
    }
    finished_ = true;
    sendExit(platform);
    return true;
}

void DriveSession::sendExit(MemoryPlatform& platform) {
    if (!platform.dialogs().empty()) {
        platform.dialogs().front()->sendCommand(resources::kCmdExit, platform::notify::kClicked);
    }
}

bool DriveSession::execute(MemoryPlatform& platform, std::string_view line) {
    const SplitLine split = splitScriptLine(line);
    DriveCall call{platform, split.words, out_};
    if (!split.error.empty()) {
        call.fail(split.error);
        return true;
    }
    if (split.words.empty()) {
        call.fail("empty command");
        return true;
    }
    // A quoted first word names no command.
    const Word& name = split.words[0];
    const DriveCommand* command = name.quoted ? nullptr : findDriveCommand(encodeText(name.text));
    if (command == nullptr) {
        call.fail("unknown command \"" + encodeText(name.text) + "\"");
        return true;
    }
    if (command->onDialog) {
        call.dialog = platform.topDialog();
        if (call.dialog == nullptr) {
            call.fail("no dialog is open");
            return true;
        }
    }
    command->run(call);
    return !call.quit;
}

}  // namespace tallimer::drive
