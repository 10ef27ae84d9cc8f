#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace tallimer::app {

// A screen size in layout pixels, as --screen WxH gives it.
struct ScreenSize {
    int width = 240;
    int height = 320;
};

enum class NetworkAnswer { Auto, Connected, Failed, Refused };

// "connected", "failed", "refused" or "auto".
std::optional<NetworkAnswer> parseNetworkAnswer(std::string_view text);

// What a program hands to runApplication, and the options every program that runs the
// converter screen (tallimer, tallimer-drive) understands.
struct AppOptions {
    // --registry FILE: the registry file. Empty: $TALLIMER_REGISTRY, else
    // $XDG_CONFIG_HOME/tallimer/registry.reg.
    std::filesystem::path registryFile;
    // --data DIR: the installation folder with the data files. Empty: the installer's key in
    // the registry file, else $XDG_DATA_HOME/tallimer.
    std::filesystem::path dataFolder;
    // --factory DIR: where the factory data files shipped with the program are, copied into a
    // data folder that does not exist yet. Empty: defaultFactoryFolder().
    std::filesystem::path factoryFolder;
    // --screen WxH: the starting layout size. runApplication does not read it: the backend
    // builds its platform with it before the start.
    std::optional<ScreenSize> screen;
    // --depth BITS: the display's bits per pixel that start-up reads (fewer than 8 is a
    // monochrome display). Like --screen, the backend takes it before the start.
    std::optional<int> depth;
    // --network connected|failed|refused|auto: the answer the currency update gets when it asks
    // for an Internet connection; auto (the default) asks the system.
    NetworkAnswer network = NetworkAnswer::Auto;
    // --phonebook FILE: fixed dial-up entries, one name a line, instead of NetworkManager's.
    std::filesystem::path phonebookFile;
    // --os MAJOR.MINOR: the operating-system version start-up reads; below 5 gets the old menu
    // bar. Like --screen, the backend takes it before the start.
    platform::OsVersion os{5, 1};
    // QUERY: the words that are no option (and every word after "--"), joined by blanks: a
    // conversion as tlm reads it ("10 km to mi") that the converter opens at.
    std::string query;
};

enum class OptionResult {
    Taken,    // the argument (and its value) belonged to AppOptions; index moved past them
    NotMine,  // some other option or argument; index unchanged
    Error,    // the option's value is missing or malformed; error says why
};

// Looks at args[index]: --registry, --data, --factory, --screen, --depth, --network,
// --phonebook and --os, as "--name VALUE" or "--name=VALUE"; or a word of the query: one that
// looks like no option (looksLikeOption), and every word after "--". A lone "-" is no query
// word either, so that it never stands for a file or standard input: it is left to the
// caller, which refuses it as an unknown argument.
OptionResult takeAppOption(std::span<const std::string_view> args, std::size_t& index,
                           AppOptions& options, std::string& error);

// "240x320" (also "240X320"): both sides 1..10000.
std::optional<ScreenSize> parseScreenSize(std::string_view text);

// "1" to "32": a display's bits per pixel.
std::optional<int> parseDepth(std::string_view text);

// "5.1", "4.21": the major version 1..99 and the minor 0..99, joined by a point.
std::optional<platform::OsVersion> parseOsVersion(std::string_view text);

// The help text of the shared options, one per line, for a program's --help.
std::string_view appOptionsHelp();

}  // namespace tallimer::app
