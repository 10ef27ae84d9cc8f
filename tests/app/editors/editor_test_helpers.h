#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/dialog.h"
#include "platform/memory/memory_platform.h"
#include "tests/storage/test_files.h"

namespace tallimer::app::testing {

using tallimer::testing::readBytes;

// The index of the item with exactly this text, or -1.
int itemIndex(const platform::Dialog& dialog, int id, std::wstring_view text);

// The user picks the item with this text; the test fails when there is none.
void pick(platform::Dialog& dialog, int id, std::wstring_view text);

// The message boxes shown since the last call, as "caption|text" lines.
std::wstring newMessages(platform::MemoryPlatform& platform);

// A last step: the editor has closed, the converter screen is on top and no message came.
void backOnTheConverterWithoutMessages(platform::MemoryPlatform& platform,
                                       platform::Dialog& dialog);

// Types into the value box every rate or factor the data files cannot hold ("abc", "", "0",
// "-0", "-5", "nan", "inf", "1e400", "1e-320", "0x10" ...) and applies each: each must be
// refused with its own message in a "TLM" box with the exclamation icon, the editor still
// entering with the typed text in the box.
void expectEveryUnstorableValueRefused(platform::MemoryPlatform& platform,
                                       platform::Dialog& dialog);

}  // namespace tallimer::app::testing
