/*
 * Reads the window program's command line and builds its help text. Each argument is offered to
 * the shared application options first, then to the three that belong to the window. The first
 * mistake ends the parse with a message in result.error, so a caller must check that before using
 * the options, which may be half filled.
 */
#include "gui/gui_options.h"

#include "core/command_options.h"

namespace tallimer::gui {
namespace {

// "--name ID" for a command or control number; the error says what the number names.
std::optional<int> idValue(std::string_view name, std::string_view value, std::string_view wanted,
                           std::string& error) {
    // Numbers such as 0 and 70000 fall outside the range and are refused like text that is no
    // number. "--open abc" gives: --open wants a command number, for example 32826, not "abc".
    const std::optional<int> id = parseBoundedInt(value, 1, 65535);
    if (!id) {
        error = std::string(name) + " wants " + std::string(wanted) + ", not \"" +
                std::string(value) + "\"";
    }
    return id;
}

}  // namespace

GuiOptionsResult parseGuiOptions(std::span<const std::string_view> args) {
    GuiOptionsResult result;
    GuiOptions& options = result.options;
    std::size_t index = 0;
    while (index < args.size()) {
        // result.error is handed in to receive the message, so nothing is added here on Error.
        const app::OptionResult shared = app::takeAppOption(args, index, options.app, result.error);
        if (shared == app::OptionResult::Error) {
            return result;
        }
        if (shared == app::OptionResult::Taken) {
            // The loop has no increment of its own: whoever takes an option must move index past
            // it, or the same argument would be read forever.
            continue;
        }
        std::string_view name;
        std::string_view value;
        const OptionValue found =
            takeOneOfOptions(args, index, {"--screenshot", "--open", "--focus"}, name, value);
        if (found == OptionValue::Other) {
            // Quotes args[index], so it relies on index still standing on the argument that nobody
            // took.
            result.error = "unknown argument \"" + std::string(args[index]) + "\"";
            return result;
        }
        if (found == OptionValue::Missing) {
            result.error = std::string(name) + " needs a value";
            return result;
        }
        if (name == "--screenshot") {
            // An empty screenshotFile means that no picture was asked for, so an empty name would
            // silently start a normal run.
            if (value.empty()) {
                result.error = "--screenshot needs a file name";
                return result;
            }
            options.screenshotFile = std::string(value);
        } else if (name == "--open") {
            options.openCommand =
                idValue(name, value, "a command number, for example 32826", result.error);
            // idValue has already written the error; returning at once keeps later arguments from
            // being parsed after it.
            if (!options.openCommand) {
                return result;
            }
        } else {
            // Only --focus is left here. A name added to the list above needs its own branch, or
            // its value would be stored as the focus control.
            options.focusControl =
                idValue(name, value, "a control number, for example 1039", result.error);
            if (!options.focusControl) {
                return result;
            }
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
