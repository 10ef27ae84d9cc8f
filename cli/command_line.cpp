/*
 * Turns the argument list into options or an error message. Parser::run() first walks over the
 * arguments, giving options to takeOption() and collecting the rest as positionals. It then tests
 * the modes in a fixed order, from help and lists to a plain conversion, and the first one that
 * applies decides what the positionals mean. The walk and optionValue() share next_, so a value
 * that belongs to an option is not seen again as a positional. Code that refuses something sets
 * error_ before failure() copies it.
 */
#include "cli/command_line.h"

#include "core/command_options.h"
#include "query/display_text.h"
#include "query/result_digits.h"

namespace tallimer {
namespace {

// A single digit from 2 to 5 and nothing else.
std::optional<int> readPrecision(std::string_view text) {
    // The length check refuses longer spellings such as "03" before the number is read.
    return text.size() == 1 ? parseBoundedInt(text, kMinPrecision, kMaxPrecision) : std::nullopt;
}

// One or two digits making 1 to 17, and nothing else.
std::optional<int> readSignificantDigits(std::string_view text) {
    return text.size() <= 2 ? parseBoundedInt(text, kMinSignificantDigits, kMaxSignificantDigits)
                            : std::nullopt;
}

// At most five digits making 1 to kMaxTimeoutSeconds, and nothing else.
std::optional<int> readTimeout(std::string_view text) {
    return text.size() <= 5 ? parseBoundedInt(text, 1, kMaxTimeoutSeconds) : std::nullopt;
}

// Good for one run() only: result_ and error_ are not reset. The arguments are viewed, not copied,
// so their text must stay alive during the run.
class Parser {
  public:
    explicit Parser(std::span<const std::string_view> args) : args_(args) {}

    CommandLineParse run() {
        std::vector<std::string_view> positionals;
        bool optionsEnded = false;
        // The loop header has no increment because the body moves next_ itself, by one for the
        // argument and by one more when an option takes the following argument: "-p 3" uses up
        // two.
        for (next_ = 0; next_ < args_.size();) {
            const std::string_view arg = args_[next_++];
            // Only the first "--" is dropped. Whatever follows is positional, even text that looks
            // like an option or a second "--".
            if (!optionsEnded && arg == "--") {
                optionsEnded = true;
            } else if (optionsEnded || !looksLikeOption(arg)) {
                positionals.push_back(arg);
            } else if (!takeOption(arg)) {
                // The first bad option ends the walk, so a --help after it is not reached.
                return failure();
            }
        }
        // Tested before the other checks, so help is shown even when the remaining options do not
        // fit together.
        if (result_.options.showHelp) {
            result_.ok = true;
            return result_;
        }
        // Stands ahead of the modes, so --timeout is refused with --list and --names too, not just
        // with a conversion.
        if (result_.options.updateTimeout && !result_.options.updateRequested) {
            error_ = "--timeout is only for --update";
            return failure();
        }
        if (result_.options.listRequested) {
            if (positionals.size() > 1) {
                error_ = "--list takes at most one category";
                return failure();
            }
            if (!positionals.empty()) {
                // Replaces a category attached as --list=NAME, because positionals are applied
                // after the walk.
                result_.options.listCategory = std::string(positionals.front());
            }
            result_.ok = true;
            return result_;
        }
        if (result_.options.namesRequested) {
            if (positionals.size() > 2) {
                error_ = "--names takes at most a category and a unit";
                return failure();
            }
            if (!positionals.empty()) {
                result_.options.listCategory = std::string(positionals[0]);
            }
            if (positionals.size() == 2) {
                result_.options.namesFrom = std::string(positionals[1]);
            }
            result_.ok = true;
            return result_;
        }
        if (result_.options.updateRequested) {
            // The URL may be attached or positional, but not both, since there would be no telling
            // which one was meant.
            if (positionals.size() > 1 || (result_.options.updateUrl && !positionals.empty())) {
                error_ = "--update takes at most one URL";
                return failure();
            }
            if (!positionals.empty()) {
                result_.options.updateUrl = std::string(positionals.front());
            }
            result_.ok = true;
            return result_;
        }
        // Reached only by the converting modes; the listing and update modes have already returned
        // and do not look at these two options.
        if (result_.options.significantDigits && result_.options.exact) {
            error_ = "--sig and --exact do not go together";
            return failure();
        }
        if (result_.options.queryLines) {
            if (!positionals.empty() || result_.options.allUnits) {
                error_ = "--query - reads its queries from standard input, one a line";
                return failure();
            }
            result_.ok = true;
            return result_;
        }
        // Keeps the words whatever their number. Exactly three also fill value, fromUnit and
        // toUnit below; any other count above zero still succeeds, with words alone carrying the
        // request.
        result_.options.words.assign(positionals.begin(), positionals.end());
        // Has to come before the test for no positionals, because --all has its own count and its
        // own message.
        if (result_.options.allUnits) {
            return takeAllUnitsArguments(positionals);
        }
        if (positionals.empty()) {
            error_ = "expected VALUE FROM TO";
            return failure();
        }
        if (positionals.size() == 3) {
            result_.options.value = positionals[0];
            result_.options.fromUnit = positionals[1];
            result_.options.toUnit = positionals[2];
        }
        result_.ok = true;
        return result_;
    }

  private:
    // --all VALUE FROM: one value, shown in every unit of FROM's category.
    CommandLineParse takeAllUnitsArguments(const std::vector<std::string_view>& positionals) {
        if (positionals.size() != 2) {
            // The ending follows the count: "got 1 argument", but "got 0 arguments" and "got 3
            // arguments".
            error_ = "--all expects VALUE FROM, got " + std::to_string(positionals.size()) +
                     " argument" + (positionals.size() == 1 ? "" : "s");
            return failure();
        }
        if (positionals[0] == "-") {
            error_ = "--all takes one VALUE, not \"-\"";
            return failure();
        }
        result_.options.value = positionals[0];
        result_.options.fromUnit = positionals[1];
        result_.ok = true;
        return result_;
    }

    // Splits "--name=value" and "-xvalue"; returns false with error_ set on a bad option.
    bool takeOption(std::string_view arg) {
        // "--sig=7" splits into "--sig" and "7", and "-p3" into "-p" and "3". "--sig=" attaches an
        // empty text, which is not the same as none: the next argument is then left alone.
        std::string_view name = arg;
        std::optional<std::string_view> attached;
        if (arg.starts_with("--")) {
            // Splits at the first equals sign only, so "--data=a=b" keeps "a=b" as its value.
            const std::size_t equals = arg.find('=');
            if (equals != std::string_view::npos) {
                name = arg.substr(0, equals);
                attached = arg.substr(equals + 1);
            }
        } else if (arg.size() > 2) {
            name = arg.substr(0, 2);
            attached = arg.substr(2);
        }
        TlmOptions& options = result_.options;

        if (name == "-c" || name == "--category") {
            const std::optional<std::string_view> value = optionValue(name, attached);
            if (!value) {
                return false;
            }
            options.category = std::string(*value);
            return true;
        }
        if (name == "-p" || name == "--precision") {
            return takeNumber(name, attached, readPrecision, options.precision,
                              "precision must be a whole number from 2 to 5");
        }
        if (name == "--sig") {
            return takeNumber(name, attached, readSignificantDigits, options.significantDigits,
                              "--sig takes a whole number from 1 to 17");
        }
        if (name == "--timeout") {
            return takeNumber(name, attached, readTimeout, options.updateTimeout,
                              "timeout must be a whole number of seconds from 1 to " +
                                  std::to_string(kMaxTimeoutSeconds));
        }
        if (name == "--query") {
            const std::optional<std::string_view> value = optionValue(name, attached);
            if (!value) {
                return false;
            }
            // "-" is the only accepted value, so a query typed directly after the option gets the
            // explanation instead of being dropped.
            if (*value != "-") {
                error_ = "--query - reads its queries from standard input, one a line";
                return false;
            }
            options.queryLines = true;
            return true;
        }
        if (name == "--data" || name == "--registry" || name == "--vat") {
            const std::optional<std::string_view> value = optionValue(name, attached);
            if (!value) {
                return false;
            }
            if (value->empty() && name != "--vat") {
                // An empty path would quietly mean the current folder: refused, as the window
                // refuses it.
                error_ = std::string(name) + " needs a value";
                return false;
            }
            // Selects the field to fill, so the three text options share one path; --vat is the
            // only one that gets here with an empty value.
            std::optional<std::string>& target = name == "--data"       ? options.dataFolder
                                                 : name == "--registry" ? options.registryFile
                                                                        : options.vatName;
            target = std::string(*value);
            return true;
        }
        // A category counts as the value only when attached. A bare --list does not take the next
        // argument, which becomes a positional and is handled in run().
        if (name == "--list" && attached) {
            options.listRequested = true;
            options.listCategory = std::string(*attached);
            return true;
        }
        if (name == "--update") {
            options.updateRequested = true;
            if (attached) {
                options.updateUrl = std::string(*attached);
            }
            return true;
        }
        // Options that accept a value have returned by now, so attached text is an error.
        // "--json=1" is told that it takes no value. "-vh" is reported whole as unknown, because
        // short options cannot be combined.
        if (attached) {
            error_ = "option " + std::string(name) + " takes no value";
            if (!arg.starts_with("--")) {
                error_ = "unknown option " + quotedName(arg);
            }
            return false;
        }
        if (name == "-h" || name == "--help") {
            options.showHelp = true;
        } else if (name == "--list") {
            options.listRequested = true;
        } else if (name == "--names") {
            options.namesRequested = true;
        } else if (name == "--commas") {
            // This and --no-commas set the same field, so the later of the two on the command line
            // wins.
            options.useCommas = true;
        } else if (name == "--no-commas") {
            options.useCommas = false;
        } else if (name == "-v" || name == "--verbose") {
            options.verbose = true;
        } else if (name == "--all") {
            options.allUnits = true;
        } else if (name == "--json") {
            options.json = true;
        } else if (name == "--british") {
            options.british = true;
        } else if (name == "--exact") {
            options.exact = true;
        } else {
            error_ = "unknown option " + quotedName(arg);
            return false;
        }
        return true;
    }

    // The value of number option `name` read by `read` into `target`; a refused value is
    // answered with `rule` and the value.
    bool takeNumber(std::string_view name, std::optional<std::string_view> attached,
                    std::optional<int> (*read)(std::string_view), std::optional<int>& target,
                    const std::string& rule) {
        const std::optional<std::string_view> value = optionValue(name, attached);
        if (!value) {
            return false;
        }
        // Overwrites any earlier value, so with "-p 3 -p 4" the 4 counts. A refused text leaves
        // the target empty, which is what the test below detects.
        target = read(*value);
        if (!target) {
            error_ = rule + ", not " + quotedName(*value);
            return false;
        }
        return true;
    }

    std::optional<std::string_view> optionValue(std::string_view name,
                                                std::optional<std::string_view> attached) {
        // An attached value wins and leaves next_ where it is. Otherwise the next argument is
        // taken as it stands, even if it looks like an option: "--data --json" names a folder
        // "--json".
        if (attached) {
            return attached;
        }
        if (next_ >= args_.size()) {
            error_ = "option " + std::string(name) + " needs a value";
            return std::nullopt;
        }
        return args_[next_++];
    }

    CommandLineParse failure() {
        // Starts from a fresh object, so options collected before the error do not reach the
        // caller.
        CommandLineParse failed;
        failed.error = error_;
        return failed;
    }

    std::span<const std::string_view> args_;
    std::size_t next_ = 0;
    std::string error_;
    CommandLineParse result_;
};

}  // namespace

CommandLineParse parseCommandLine(std::span<const std::string_view> args) {
    return Parser(args).run();
}

}  // namespace tallimer
