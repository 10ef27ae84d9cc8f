#include "app/app_options.h"

#include <cctype>
#include <charconv>

namespace tallimer::app {
namespace {

std::optional<int> parseDimension(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 1 || value > 10000) {
        return std::nullopt;
    }
    return value;
}

// A word that cannot be an option: no leading "-", or a negative number ("-40", "-.5").
bool isQueryWord(std::string_view word) {
    if (word.empty() || word.front() != '-') {
        return true;
    }
    return word.size() > 1 &&
           (std::isdigit(static_cast<unsigned char>(word[1])) != 0 || word[1] == '.');
}

void addQueryWord(AppOptions& options, std::string_view word) {
    if (!options.query.empty()) {
        options.query += ' ';
    }
    options.query += word;
}

}  // namespace

std::optional<ScreenSize> parseScreenSize(std::string_view text) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<int> width = parseDimension(text.substr(0, x));
    const std::optional<int> height = parseDimension(text.substr(x + 1));
    if (!width || !height) {
        return std::nullopt;
    }
    return ScreenSize{*width, *height};
}

std::optional<int> parseDepth(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 1 || value > 32) {
        return std::nullopt;
    }
    return value;
}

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
    if (index >= args.size()) {
        return OptionResult::NotMine;
    }
    const std::string_view arg = args[index];
    if (arg == "--") {
        for (++index; index < args.size(); ++index) {
            addQueryWord(options, args[index]);
        }
        return OptionResult::Taken;
    }
    if (isQueryWord(arg)) {
        addQueryWord(options, arg);
        ++index;
        return OptionResult::Taken;
    }
    static constexpr std::string_view kNames[] = {
        "--registry", "--data", "--factory", "--screen", "--depth", "--network", "--phonebook"};
    std::string_view name;
    std::optional<std::string_view> value;
    for (std::string_view candidate : kNames) {
        if (arg == candidate) {
            name = candidate;
        } else if (arg.size() > candidate.size() && arg.starts_with(candidate) &&
                   arg[candidate.size()] == '=') {
            name = candidate;
            value = arg.substr(candidate.size() + 1);
        }
    }
    if (name.empty()) {
        return OptionResult::NotMine;
    }
    std::size_t consumed = 1;
    if (!value) {
        if (index + 1 >= args.size()) {
            error = std::string(name) + " needs a value";
            return OptionResult::Error;
        }
        value = args[index + 1];
        consumed = 2;
    }
    if (value->empty()) {
        error = std::string(name) + " needs a value";
        return OptionResult::Error;
    }
    if (name == "--registry") {
        options.registryFile = std::filesystem::path(std::string(*value));
    } else if (name == "--data") {
        options.dataFolder = std::filesystem::path(std::string(*value));
    } else if (name == "--factory") {
        options.factoryFolder = std::filesystem::path(std::string(*value));
    } else if (name == "--phonebook") {
        options.phonebookFile = std::filesystem::path(std::string(*value));
    } else if (name == "--network") {
        const std::optional<NetworkAnswer> answer = parseNetworkAnswer(*value);
        if (!answer) {
            error = "--network wants connected, failed, refused or auto, not \"" +
                    std::string(*value) + "\"";
            return OptionResult::Error;
        }
        options.network = *answer;
    } else if (name == "--depth") {
        options.depth = parseDepth(*value);
        if (!options.depth) {
            error =
                "--depth wants the bits per pixel, 1 to 32, not \"" + std::string(*value) + "\"";
            return OptionResult::Error;
        }
    } else {
        options.screen = parseScreenSize(*value);
        if (!options.screen) {
            error = "--screen wants WIDTHxHEIGHT, for example 240x320, not \"" +
                    std::string(*value) + "\"";
            return OptionResult::Error;
        }
    }
    index += consumed;
    return OptionResult::Taken;
}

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
