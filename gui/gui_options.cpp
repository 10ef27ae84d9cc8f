#include "gui/gui_options.h"

#include <charconv>

namespace tallimer::gui {
namespace {

std::optional<int> parseNumber(std::string_view text, int lowest, int highest) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < lowest ||
        value > highest) {
        return std::nullopt;
    }
    return value;
}

// "--name VALUE" or "--name=VALUE"; moves `index` past what it took.
std::optional<std::string_view> takeValue(std::span<const std::string_view> args,
                                          std::size_t& index, std::string_view name,
                                          std::string& error) {
    const std::string_view arg = args[index];
    if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=') {
        ++index;
        return arg.substr(name.size() + 1);
    }
    if (index + 1 >= args.size()) {
        error = std::string(name) + " needs a value";
        return std::nullopt;
    }
    index += 2;
    return args[index - 1];
}

// "--name ID" for a command or control number; the error says what the number names.
std::optional<int> takeIdValue(std::span<const std::string_view> args, std::size_t& index,
                               std::string_view name, std::string_view wanted, std::string& error) {
    const std::optional<std::string_view> value = takeValue(args, index, name, error);
    if (!value) {
        return std::nullopt;
    }
    const std::optional<int> id = parseNumber(*value, 1, 65535);
    if (!id) {
        error = std::string(name) + " wants " + std::string(wanted) + ", not \"" +
                std::string(*value) + "\"";
    }
    return id;
}

bool isOption(std::string_view arg, std::string_view name) {
    return arg == name ||
           (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=');
}

}  // namespace

std::optional<platform::OsVersion> parseOsVersion(std::string_view text) {
    const std::size_t dot = text.find('.');
    if (dot == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<int> major = parseNumber(text.substr(0, dot), 1, 99);
    const std::optional<int> minor = parseNumber(text.substr(dot + 1), 0, 99);
    if (!major || !minor) {
        return std::nullopt;
    }
    return platform::OsVersion{*major, *minor};
}

GuiOptionsResult parseGuiOptions(std::span<const std::string_view> args) {
    GuiOptionsResult result;
    GuiOptions& options = result.options;
    std::size_t index = 0;
    while (index < args.size()) {
        const app::OptionResult shared = app::takeAppOption(args, index, options.app, result.error);
        if (shared == app::OptionResult::Error) {
            return result;
        }
        if (shared == app::OptionResult::Taken) {
            continue;
        }
        const std::string_view arg = args[index];
        if (isOption(arg, "--os")) {
            const std::optional<std::string_view> value =
                takeValue(args, index, "--os", result.error);
            if (!value) {
                return result;
            }
            const std::optional<platform::OsVersion> os = parseOsVersion(*value);
            if (!os) {
                result.error =
                    "--os wants MAJOR.MINOR, for example 5.1, not \"" + std::string(*value) + "\"";
                return result;
            }
            options.os = *os;
        } else if (isOption(arg, "--screenshot")) {
            const std::optional<std::string_view> value =
                takeValue(args, index, "--screenshot", result.error);
            if (!value) {
                return result;
            }
            if (value->empty()) {
                result.error = "--screenshot needs a file name";
                return result;
            }
            options.screenshotFile = std::string(*value);
        } else if (isOption(arg, "--open")) {
            options.openCommand = takeIdValue(args, index, "--open",
                                              "a command number, for example 32826", result.error);
            if (!options.openCommand) {
                return result;
            }
        } else if (isOption(arg, "--focus")) {
            options.focusControl = takeIdValue(args, index, "--focus",
                                               "a control number, for example 1039", result.error);
            if (!options.focusControl) {
                return result;
            }
        } else {
            result.error = "unknown argument \"" + std::string(arg) + "\"";
            return result;
        }
    }
    return result;
}

std::string guiUsage() {
    std::string usage = "usage: tallimer [options] [--] [QUERY]\n\noptions:\n";
    usage += app::appOptionsHelp();
    usage +=
        "  --os MAJOR.MINOR      operating-system version the program assumes (default\n"
        "                        5.1; below 5 gives the old menu bar with its toolbar)\n"
        "  --screenshot FILE     start, save the window as a PNG once the converter\n"
        "                        screen shows, and exit normally (message boxes are\n"
        "                        written to standard error instead of shown)\n"
        "  --open ID             once the window shows, give the converter screen\n"
        "                        command ID (32826 opens Days between dates); with\n"
        "                        --screenshot the picture shows what it opened\n"
        "  --focus ID            with --screenshot: the keyboard focus on the converter\n"
        "                        screen's control ID (1039 the From unit) in the picture\n"
        "  -h, --help            this text\n";
    return usage;
}

}  // namespace tallimer::gui
