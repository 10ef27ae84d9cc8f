#pragma once

#include <optional>

#include "platform/key_press.h"

class QKeyEvent;

namespace tallimer::platform::qt {

// The key a Qt key event stands for, as the screens' keyboard hook takes it; nothing for
// keys the hook never wants (Alt combinations belong to the menus, bare modifiers type
// nothing). The focused control is left for the caller to fill in.
std::optional<KeyPress> toKeyPress(const QKeyEvent& event);

}  // namespace tallimer::platform::qt
