#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tallimer {

// What the tlm command line asks for. Unset optional settings fall back to the stored or
// built-in defaults, which the caller supplies.
struct TlmOptions {
    bool showHelp = false;
    bool listRequested = false;
    std::optional<std::string> listCategory;  // --list CATEGORY, --names CATEGORY
    bool namesRequested = false;              // --names [CATEGORY [FROM]]: for completion
    std::optional<std::string> namesFrom;     // --names Custom FROM
    std::optional<std::string> category;      // -c / --category, name or short label
    std::optional<int> precision;             // -p / --precision, 2..5
    std::optional<bool> useCommas;            // --commas / --no-commas, the last one wins
    bool verbose = false;                     // -v / --verbose: also print the note line
    bool allUnits = false;                    // --all: VALUE FROM in every unit of the category
    bool json = false;                        // --json: results as JSON lines
    bool british = false;                     // --british: gal, pt, cup ... are British
    std::optional<int> significantDigits;     // --sig N: N significant digits, 1..17
    bool exact = false;                       // --exact: the shortest text of the double
    bool queryLines = false;                  // --query -: one query a line from standard input
    std::optional<std::string> dataFolder;    // --data DIR: the folder of the data files
    std::optional<std::string> registryFile;  // --registry FILE: the settings file
    std::optional<std::string> vatName;       // --vat NAME: add the VAT line (Currency)
    bool updateRequested = false;             // --update [URL]: fetch and install the rates
    std::optional<std::string> updateUrl;     // its URL; the stored setting when not given
    std::optional<int> updateTimeout;         // --timeout SECONDS: the download's deadline
    std::string value;                        // VALUE; "-" reads values from standard input
    std::string fromUnit;                     // FROM
    std::string toUnit;                       // TO (empty with --all)
    // Every argument that is no option: VALUE FROM TO above, or a query ("10 km to mi",
    // 10 km mi ft, 5 ft 3 in cm).
    std::vector<std::string> words;
};

struct CommandLineParse {
    bool ok = false;
    std::string error;  // one line, without the program name, when !ok
    TlmOptions options;
};

inline constexpr int kMinPrecision = 2;
inline constexpr int kMaxPrecision = 5;
inline constexpr int kMaxTimeoutSeconds = 86400;

// Parses the arguments after the program name. Options may stand anywhere; "--" ends them.
// An argument that starts with "-" followed by a digit or "." is a (negative) value, "-"
// alone is the batch marker and "->" a query's separator.
CommandLineParse parseCommandLine(std::span<const std::string_view> args);

}  // namespace tallimer
