#include "search/service_options.h"

#include <charconv>

#include "query/display_text.h"

namespace tallimer {
namespace {

// The value of "--name VALUE" or "--name=VALUE" at args[index]; moves index past it. Nothing
// when args[index] is not that option.
bool takeValue(std::span<const std::string_view> args, std::size_t& index, std::string_view name,
               std::string_view& value, std::string& error) {
    const std::string_view arg = args[index];
    if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=') {
        value = arg.substr(name.size() + 1);
        ++index;
        return true;
    }
    if (arg != name) {
        return false;
    }
    if (index + 1 >= args.size()) {
        error = std::string(name) + " needs a value";
    } else {
        value = args[index + 1];
    }
    index += 2;
    return true;
}

}  // namespace

ServiceOptionsResult parseServiceOptions(std::span<const std::string_view> args) {
    ServiceOptionsResult result;
    ServiceOptions& options = result.options;
    std::size_t index = 0;
    while (index < args.size() && result.error.empty()) {
        std::string_view value;
        if (args[index] == "--help" || args[index] == "-h") {
            options.showHelp = true;
            ++index;
        } else if (takeValue(args, index, "--registry", value, result.error)) {
            options.registryFile = value;
        } else if (takeValue(args, index, "--data", value, result.error)) {
            options.dataFolder = value;
        } else if (takeValue(args, index, "--idle-exit", value, result.error)) {
            int seconds = 0;
            const auto [end, ec] =
                std::from_chars(value.data(), value.data() + value.size(), seconds);
            if (result.error.empty() &&
                (value.empty() || ec != std::errc() || end != value.data() + value.size() ||
                 seconds < 1 || seconds > 86400)) {
                result.error = "--idle-exit wants seconds from 1 to 86400";
            }
            options.idleSeconds = seconds;
        } else {
            result.error = "unknown argument " + quotedName(args[index]);
        }
    }
    return result;
}

std::string serviceUsage() {
    return "Usage: tallimer-search [--registry FILE] [--data DIR] [--idle-exit SECONDS]\n"
           "Answers GNOME Shell's and KRunner's searches with Tallimer's conversions over the\n"
           "session bus. The bus starts it when a search needs it; it ends itself after\n"
           "SECONDS without a call (default 60).\n"
           "  --registry FILE  the settings file (default: as tallimer and tlm)\n"
           "  --data DIR       the data folder (default: as tallimer and tlm)\n";
}

}  // namespace tallimer
