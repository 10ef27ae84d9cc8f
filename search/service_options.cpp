/*
 * Parses the service's command line into options or one error text, and supplies the usage text.
 * Parsing stops at the first error, and options read before it stay in the result, so a caller has
 * to check error first.
 */
#include "search/service_options.h"

#include "core/command_options.h"
#include "query/display_text.h"

namespace tallimer {

ServiceOptionsResult parseServiceOptions(std::span<const std::string_view> args) {
    ServiceOptionsResult result;
    ServiceOptions& options = result.options;
    std::size_t index = 0;
    while (index < args.size() && result.error.empty()) {
        if (args[index] == "--help" || args[index] == "-h") {
            // Parsing goes on after help, so a later bad argument still sets an error, which main
            // reports instead of the help.
            options.showHelp = true;
            ++index;
            continue;
        }
        std::string_view name;
        std::string_view value;
        // The branches below do not move index; the loop relies on this call to step past an
        // option and its value.
        const OptionValue found =
            takeOneOfOptions(args, index, {"--registry", "--data", "--idle-exit"}, name, value);
        if (found == OptionValue::Other) {
            result.error = "unknown argument " + quotedName(args[index]);
        } else if (found == OptionValue::Missing) {
            result.error = std::string(name) + " needs a value";
        } else if (name == "--registry") {
            options.registryFile = value;
        } else if (name == "--data") {
            options.dataFolder = value;
        } else if (const std::optional<int> seconds = parseBoundedInt(value, 1, 86400)) {
            // Only --idle-exit is left at this point; 0 or 86401 is out of range and ends in the
            // error below.
            options.idleSeconds = *seconds;
        } else {
            result.error = "--idle-exit wants seconds from 1 to 86400";
        }
    }
    return result;
}

// The default of 60 is written out in the text, so it has to change together with
// kDefaultIdleSeconds.
std::string serviceUsage() {
    return "Usage: tallimer-search [--registry FILE] [--data DIR] [--idle-exit SECONDS]\n"
           "Answers GNOME Shell's and KRunner's searches with Tallimer's conversions over the\n"
           "session bus. The bus starts it when a search needs it; it ends itself after\n"
           "SECONDS without a call (default 60).\n"
           "  --registry FILE  the settings file (default: as tallimer and tlm)\n"
           "  --data DIR       the data folder (default: as tallimer and tlm)\n";
}

}  // namespace tallimer
