#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace tallimer {

// How long the service waits for the next call before it ends itself; the bus starts it
// again on the next search.
inline constexpr int kDefaultIdleSeconds = 60;

// The command line of tallimer-search. The bus starts it without arguments; the options are
// for tests and for trying it by hand.
struct ServiceOptions {
    std::filesystem::path registryFile;     // --registry FILE, as the other programs take it
    std::filesystem::path dataFolder;       // --data DIR
    int idleSeconds = kDefaultIdleSeconds;  // --idle-exit SECONDS (1..86400)
    bool showHelp = false;
};

struct ServiceOptionsResult {
    ServiceOptions options;
    std::string error;  // not empty: the command line is wrong
};

ServiceOptionsResult parseServiceOptions(std::span<const std::string_view> args);
std::string serviceUsage();

}  // namespace tallimer
