#pragma once

#include <string_view>

namespace tallimer {

// The caption of every message box that reports an error, on any screen and in any layer.
inline constexpr std::wstring_view kErrorCaption = L"Error";

}  // namespace tallimer
