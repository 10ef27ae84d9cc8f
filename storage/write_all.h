#pragma once

#include <string_view>

namespace tallimer {

// Writes every byte to the open file `fd`, going on after short writes and interrupted calls;
// false on the first error (errno says which).
bool writeAll(int fd, std::string_view bytes);

}  // namespace tallimer
