#pragma once

#include <cstdio>
#include <span>
#include <string_view>

#include "cli/command_line.h"

namespace tallimer {

// tlm --update [--timeout SECONDS] [URL]: downloads the currency file (the stored "URL"
// setting when no URL is given) and installs it in the data folder, as the window's update
// does but without dial-up or caches; a data folder that does not exist yet is made from the
// factory files first. Updates of one folder take turns (UpdateLock); the download ends after
// SECONDS (default 120). Prints "New currency settings retrieved." or the error message with
// its stage, and what happened in words on a second line; returns kExitOk or
// kExitUpdateFailed.
int runTlmUpdate(const TlmOptions& options, std::FILE* out, std::FILE* err);

// The tlm-update program behind tlm --update: parses the same arguments.
int runTlmUpdateCommandLine(std::span<const std::string_view> args, std::FILE* out, std::FILE* err);

}  // namespace tallimer
