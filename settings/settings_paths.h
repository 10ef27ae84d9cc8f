#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace tallimer {

// Looks up an environment variable; nothing when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// The process environment.
std::optional<std::string> processEnvironment(const char* name);

// Where the registry file lives: the explicit path (the programs' --registry FILE) if given,
// else $TALLIMER_REGISTRY if set and not empty, else $XDG_CONFIG_HOME/tallimer/registry.reg,
// with ~/.config in place of an unset (or relative) XDG_CONFIG_HOME.
std::filesystem::path resolveRegistryPath(
    const std::filesystem::path& explicitPath = {},
    const EnvironmentLookup& environment = processEnvironment);

// The installation folder used when the installer left none in the registry:
// $XDG_DATA_HOME/tallimer, with ~/.local/share in place of an unset (or relative) XDG_DATA_HOME.
std::filesystem::path defaultDataFolder(const EnvironmentLookup& environment = processEnvironment);

// Where the window keeps what it worked out in one run for the next (the pictures it drew, the
// sizes it fitted labels to): $XDG_CACHE_HOME/tallimer, with ~/.cache in place of an unset (or
// relative) XDG_CACHE_HOME. Only a cache: it may be deleted at any time.
std::filesystem::path cacheFolder(const EnvironmentLookup& environment = processEnvironment);

}  // namespace tallimer
