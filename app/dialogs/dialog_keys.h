#pragma once

#include "platform/key_press.h"
#include "platform/platform.h"

namespace tallimer::app {

// Enter confirms a full-screen dialog as Done (command 1) does, Escape leaves it as Cancel
// (command 2); any other key is left to the focused control. The command a key stands for, or
// 0 for none.
inline int dialogCommandForKey(const platform::KeyPress& key) {
    if (key.control) {
        return 0;
    }
    switch (key.key) {
        case platform::NamedKey::Enter:
            return platform::kResultOk;
        case platform::NamedKey::Escape:
            return platform::kResultCancel;
        default:
            return 0;
    }
}

}  // namespace tallimer::app
