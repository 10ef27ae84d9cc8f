#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>

#include "platform/dialog.h"
#include "resources/ids.h"

namespace tallimer::app::testing {

// The command id of a keypad key by its label; "Back", "Pin", "ToInput" and "ToCalc" name the
// image keys. 0 for an unknown label.
inline int keyId(const std::string& label) {
    namespace res = resources;
    static const std::pair<const char*, int> kLabels[] = {
        {"0", res::kKey0},
        {"1", res::kKey1},
        {"2", res::kKey2},
        {"3", res::kKey3},
        {"4", res::kKey4},
        {"5", res::kKey5},
        {"6", res::kKey6},
        {"7", res::kKey7},
        {"8", res::kKey8},
        {"9", res::kKey9},
        {".", res::kKeyPoint},
        {"+", res::kKeyAdd},
        {"-", res::kKeySubtract},
        {"×", res::kKeyMultiply},
        {"÷", res::kKeyDivide},
        {"=", res::kKeyEquals},
        {"+/-", res::kKeyNegate},
        {"%", res::kKeyPercent},
        {"1/x", res::kKeyReciprocal},
        {"Sqrt", res::kKeySqrt},
        {"C", res::kKeyClear},
        {"CE", res::kKeyClearEntry},
        {"MC", res::kKeyMemoryClear},
        {"MR", res::kKeyMemoryRecall},
        {"M+", res::kKeyMemoryAdd},
        {"M-", res::kKeyMemorySubtract},
        {"Back", res::kKeyBackspace},
        {"Pin", res::kKeyPin},
        {"ToInput", res::kKeyToInput},
        {"ToCalc", res::kKeyToCalculator},
    };
    for (const auto& [text, id] : kLabels) {
        if (label == text) {
            return id;
        }
    }
    return 0;
}

// Presses keys given by their labels, separated by blanks, as the user taps them.
inline void press(platform::Dialog& dialog, const std::string& keys) {
    std::istringstream words(keys);
    for (std::string label; words >> label;) {
        const int id = keyId(label);
        ASSERT_NE(id, 0) << "unknown key label " << label;
        ASSERT_TRUE(dialog.userClick(id)) << "key " << label << " cannot be pressed";
    }
}

}  // namespace tallimer::app::testing
