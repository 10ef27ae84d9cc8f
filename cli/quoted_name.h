#pragma once

#include <string>
#include <string_view>

namespace tallimer {

// A name as tlm's messages quote it: "Miles".
std::string quoted(std::string_view text);

}  // namespace tallimer
