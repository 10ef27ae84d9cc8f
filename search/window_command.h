#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tallimer {

// The window program the service starts: $TALLIMER_WINDOW_PROGRAM when set (tests put a
// stand-in there), else the installed tallimer (the way from the service's folder to it is
// worked out by the install step, so any prefix works), else the one built beside it.
std::filesystem::path windowProgramFor(const std::filesystem::path& serviceExecutable);

// The arguments that start the window at a query: the files the search answered from (when
// the service was given any), then "--" and the query, so a query that begins with a minus
// ("-40 C to F") is never read as an option.
std::vector<std::string> windowArguments(std::string_view query,
                                         const std::filesystem::path& registryFile,
                                         const std::filesystem::path& dataFolder);

}  // namespace tallimer
