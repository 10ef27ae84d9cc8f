#pragma once

#include <cstdio>
#include <filesystem>

namespace tallimer {

inline constexpr const char* kUpdateHelperName = "tlm-update";

// The tlm-update program beside the running tlm.
std::filesystem::path updateHelperPath();

// Replaces this process with tlm-update and the same arguments; returns only when that fails,
// with kExitUpdateFailed after a message on err.
int execUpdateHelper(char** argv, std::FILE* err);

}  // namespace tallimer
