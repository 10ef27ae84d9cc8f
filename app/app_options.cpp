/*
 * Sorts command-line arguments into AppOptions, one option or query word per call. takeAppOption
 * classifies the argument at index, has the matching parser check the value and stores the
 * outcome; the parsers answer nullopt for malformed text and leave the wording of the error to
 * takeAppOption. The query grows from call to call, so a caller passes the same AppOptions each
 * time and goes on while the answer is Taken.
 */
#include "app/app_options.h"

#include "core/command_options.h"

namespace tallimer::app {
namespace {

// Puts one blank between words and none before the first, so "10", "km", "to" and "mi" from four
// separate calls become "10 km to mi". An empty word at the start leaves the query empty, so the
// next word gets no blank either.
void addQueryWord(AppOptions& options, std::string_view word) {
    if (!options.query.empty()) {
        options.query += ' ';
    }
    options.query += word;
}

}  // namespace

std::optional<ScreenSize> parseScreenSize(std::string_view text) {
    const auto size = parseBoundedIntPair(text, "xX", 1, 10000);
    if (!size) {
        return std::nullopt;
    }
    return ScreenSize{size->first, size->second};
}

std::optional<int> parseDepth(std::string_view text) {
    return parseBoundedInt(text, 1, 32);
}

std::optional<platform::OsVersion> parseOsVersion(std::string_view text) {
    const auto version = parseBoundedIntPair(text, ".", 0, 99);
    // One pair of bounds serves both numbers, and its minimum is 0 so that a minor of 0 passes.
    // The major's own minimum of 1 is therefore checked here: "5.0" is accepted, "0.9" is refused.
    if (!version || version->first < 1) {
        return std::nullopt;
    }
    return platform::OsVersion{version->first, version->second};
}

// The match is exact and case-sensitive: "Connected" and an empty text both give nullopt. "auto"
// is an answer of its own, so a caller can tell it from an unknown word.
std::optional<NetworkAnswer> parseNetworkAnswer(std::string_view text) {
    if (text == "connected") {
        return NetworkAnswer::Connected;
    }
    if (text == "failed") {
        return NetworkAnswer::Failed;
    }
    if (text == "refused") {
        return NetworkAnswer::Refused;
    }
    if (text == "auto") {
        return NetworkAnswer::Auto;
    }
    return std::nullopt;
}

OptionResult takeAppOption(std::span<const std::string_view> args, std::size_t& index,
                           AppOptions& options, std::string& error) {
    // Guards the args[index] below; at the end of the arguments nothing is consumed.
    if (index >= args.size()) {
        return OptionResult::NotMine;
    }
    const std::string_view arg = args[index];
    if (arg == "--") {
        // The first step skips the "--" itself. Everything after it joins the query, even a word
        // such as "--data", and index ends at args.size(), so this one call uses up the whole
        // command line. A "--" at the very end adds nothing and is still Taken.
        for (++index; index < args.size(); ++index) {
            addQueryWord(options, args[index]);
        }
        return OptionResult::Taken;
    }
    // The lone "-" is tested by itself so that it stays out of the query whatever looksLikeOption
    // says of it; it goes on to the option lookup instead.
    if (arg != "-" && !looksLikeOption(arg)) {
        addQueryWord(options, arg);
        ++index;
        return OptionResult::Taken;
    }
    std::string_view name;
    std::string_view value;
    const OptionValue found = takeOneOfOptions(args, index,
                                               {"--registry", "--data", "--factory", "--screen",
                                                "--depth", "--network", "--phonebook", "--os"},
                                               name, value);
    if (found == OptionValue::Other) {
        return OptionResult::NotMine;
    }
    if (found == OptionValue::Missing) {
        error = std::string(name) + " needs a value";
        return OptionResult::Error;
    }
    if (name == "--os") {
        // An empty version is a wrong one, said as such.
        const std::optional<platform::OsVersion> os = parseOsVersion(value);
        if (!os) {
            error = "--os wants MAJOR.MINOR, for example 5.1, not \"" + std::string(value) + "\"";
            return OptionResult::Error;
        }
        options.os = *os;
        return OptionResult::Taken;
    }
    // Applies to every option but --os, which has returned by now. In AppOptions an empty path
    // means "use the default", so storing an empty value would silently fall back to the default
    // instead of telling the user.
    if (value.empty()) {
        error = std::string(name) + " needs a value";
        return OptionResult::Error;
    }
    if (name == "--registry") {
        options.registryFile = std::filesystem::path(std::string(value));
    } else if (name == "--data") {
        options.dataFolder = std::filesystem::path(std::string(value));
    } else if (name == "--factory") {
        options.factoryFolder = std::filesystem::path(std::string(value));
    } else if (name == "--phonebook") {
        options.phonebookFile = std::filesystem::path(std::string(value));
    } else if (name == "--network") {
        const std::optional<NetworkAnswer> answer = parseNetworkAnswer(value);
        if (!answer) {
            error = "--network wants connected, failed, refused or auto, not \"" +
                    std::string(value) + "\"";
            return OptionResult::Error;
        }
        options.network = *answer;
    } else if (name == "--depth") {
        // Stored before it is checked, so a refused value also clears the depth of an earlier
        // --depth. The same holds for --screen below, whereas --os and --network keep their
        // earlier value on an error.
        options.depth = parseDepth(value);
        if (!options.depth) {
            error = "--depth wants the bits per pixel, 1 to 32, not \"" + std::string(value) + "\"";
            return OptionResult::Error;
        }
    } else {
        // This branch is --screen by elimination. A name added to the list given to
        // takeOneOfOptions needs a branch of its own above, or its value would be parsed as a
        // screen size.
        options.screen = parseScreenSize(value);
        if (!options.screen) {
            error = "--screen wants WIDTHxHEIGHT, for example 240x320, not \"" +
                    std::string(value) + "\"";
            return OptionResult::Error;
        }
    }
    return OptionResult::Taken;
}

// The view refers to a string literal, so it stays valid for the whole run. Every line, the last
// included, carries its own line feed, so a program can print its own text before or after it.
std::string_view appOptionsHelp() {
    return "  --data DIR            folder of the data files (default: the installer's\n"
           "                        setting, else $XDG_DATA_HOME/tallimer)\n"
           "  --registry FILE       settings file (default: $TALLIMER_REGISTRY, else\n"
           "                        $XDG_CONFIG_HOME/tallimer/registry.reg)\n"
           "  --factory DIR         factory data files copied into a new data folder\n"
           "  --screen WxH          starting screen size in layout pixels (default 240x320)\n"
           "  --depth BITS          bits per pixel of the display (default: the real one;\n"
           "                        below 8 is monochrome: platform colours but the tabs)\n"
           "  --network ANSWER      what the currency update hears when it asks for an\n"
           "                        Internet connection: connected, failed, refused or\n"
           "                        auto (default: ask NetworkManager, else the network\n"
           "                        interfaces)\n"
           "  --phonebook FILE      dial-up entries, one name a line (default:\n"
           "                        NetworkManager's dial-up and VPN connections)\n"
           "  QUERY                 open the converter at a conversion typed as for tlm,\n"
           "                        for example \"10 km to mi\" (after -- when it begins\n"
           "                        with a -)\n";
}

}  // namespace tallimer::app
