#pragma once

#include <cstdio>
#include <string_view>

namespace tallimer {

// Writes text to a standard stream; false when not all of it went.
inline bool writeText(std::FILE* stream, std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

}  // namespace tallimer
