#pragma once

#include <cstdio>
#include <span>
#include <string_view>

#include "cli/command_line.h"

namespace tallimer {

// tlm --update [URL]: downloads the currency file (the stored "URL" setting when no URL is
// given) and installs it in the data folder, as the window's update does but without dial-up
// or caches. Prints "New currency settings retrieved." or the error message with its stage;
// returns kExitOk or kExitUpdateFailed.
int runTlmUpdate(const TlmOptions& options, std::FILE* out, std::FILE* err);

// The tlm-update program behind tlm --update: parses the same arguments.
int runTlmUpdateCommandLine(std::span<const std::string_view> args, std::FILE* out, std::FILE* err);

}  // namespace tallimer
