/*
 * Parses the driver's command line and holds its help text. Each argument is offered to the shared
 * application options first; one they decline must be --help or -h, or parsing stops with an
 * error.
 */
#include "drive/drive_options.h"

namespace tallimer::drive {

std::optional<DriveOptions> parseDriveOptions(std::span<const std::string_view> args,
                                              std::string& error) {
    DriveOptions options;
    std::size_t index = 0;
    while (index < args.size()) {
        // The loop relies on takeAppOption to move `index` past what it took, because the Taken
        // case returns to the loop test without changing it.
        switch (app::takeAppOption(args, index, options.app, error)) {
            case app::OptionResult::Taken:
                continue;
            // The wording of the error is left to takeAppOption; only the unknown argument below
            // is described here.
            case app::OptionResult::Error:
                return std::nullopt;
            case app::OptionResult::NotMine:
                // This leaves the switch, not the loop, and goes on to the help test.
                break;
        }
        const std::string_view arg = args[index];
        if (arg != "--help" && arg != "-h") {
            error = "unknown argument \"" + std::string(arg) + "\"";
            return std::nullopt;
        }
        // Parsing goes on after the flag, so a later unknown argument still makes the whole line
        // an error.
        options.help = true;
        ++index;
    }
    return options;
}

std::string_view driveUsage() {
    // The view refers to a string literal and stays valid for the whole run. The forms listed
    // repeat those in the usage answers of drive_commands.cpp, so a change to a command has to be
    // made in both places.
    return "usage: tallimer-drive [OPTIONS] [--] [QUERY] < SCRIPT\n"
           "\n"
           "Runs Tallimer on an in-memory screen. Reads one command a line from standard input\n"
           "and answers each with one line of JSON: \"ok\", the value asked for, or\n"
           "{\"error\": \"...\"}. Commands act on the topmost dialog; texts are JSON strings.\n"
           "\n"
           "  command ID            a menu item, button or key (notification code 0)\n"
           "  click ID              click a button, check box or radio button\n"
           "  select ID INDEX       choose an item of a drop-down, list box or tab control\n"
           "  type ID \"TEXT\"        replace the text of an edit box\n"
           "  date ID YYYY-MM-DD    pick a day in a date picker (1601-01-01 to 9999-12-31)\n"
           "  spin ID up|down       press a spinner arrow\n"
           "  answer ok|yes|no|cancel  answer for the next message box\n"
           "  clipboard \"TEXT\"|null  set or empty the clipboard\n"
           "  screen W H            the screen changes size\n"
           "  tick                  every running timer fires once\n"
           "  get ID | items ID | state ID | dialog | menu ID  (get of a date picker: its day)\n"
           "  messages | getclipboard | launched\n"
           "  quit                  Exit (also at the end of input)\n"
           "Blank lines and lines starting with # are skipped. The exit status is 1 when the\n"
           "settings could not be saved at the end.\n"
           "\n"
           "Options:\n"
           "  --os MAJOR.MINOR      operating-system version start-up reads (default 5.1)\n";
}

}  // namespace tallimer::drive
