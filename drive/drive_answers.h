#pragma once

#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/memory/memory_platform.h"
#include "platform/menu.h"

namespace tallimer::drive {

// The JSON answers of the query commands, written as Python's json.dumps writes them
// (", " and ": " separators), in UTF-8.

// {"text", "visible", "enabled", "checked", "selected", "x", "y", "w", "h"}
std::string controlStateJson(const platform::Dialog& dialog, int id);
// The item texts in shown order.
std::string itemsJson(const platform::Dialog& dialog, int id);
// {"id": N, "caption": "..."}
std::string dialogJson(const platform::Dialog& dialog);
// [{"id", "text", "checked"}]; separators and popups have id 0 (popups keep their text).
std::string menuJson(const platform::Menu& menu);
// [{"caption", "text", "icon", "buttons", "answer"}]
std::string messagesJson(const std::vector<platform::MessageRecord>& messages);
// Pages as their address, programs as the program followed by its arguments.
std::string launchedJson(const std::vector<platform::LaunchRecord>& launched);

std::string messageAnswerName(platform::MessageAnswer answer);

}  // namespace tallimer::drive
