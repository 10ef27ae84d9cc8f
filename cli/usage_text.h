#pragma once

#include <string_view>

namespace tallimer {

// The text of tlm --help.
std::string_view tlmUsageText();

}  // namespace tallimer
