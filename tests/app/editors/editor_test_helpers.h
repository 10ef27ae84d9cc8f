#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/dialog.h"
#include "platform/memory/memory_platform.h"

namespace tallimer::app::testing {

// The index of the item with exactly this text, or -1.
int itemIndex(const platform::Dialog& dialog, int id, std::wstring_view text);

// The user picks the item with this text; the test fails when there is none.
void pick(platform::Dialog& dialog, int id, std::wstring_view text);

// The file's bytes, empty when it is missing.
std::string fileBytes(const std::filesystem::path& path);

// The message boxes shown since the last call, as "caption|text" lines.
std::wstring newMessages(platform::MemoryPlatform& platform);

}  // namespace tallimer::app::testing
