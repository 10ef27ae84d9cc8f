#pragma once

#include <cstdio>
#include <optional>

#include "cli/command_line.h"
#include "core/conversion_data.h"
#include "query/unit_directory.h"

namespace tallimer {

// Everything tlm converts with besides its options: the unit names per category, the user's
// Custom and Currency data, and the defaults that apply when an option is not given. The
// built-in environment has the catalogue only, 5 places and no grouping; loaders of the data
// files and the stored settings fill in the rest before running.
struct TlmEnvironment {
    UnitDirectory directory = builtInUnitDirectory();
    ConversionData data;
    int defaultPrecision = 5;
    bool defaultUseCommas = false;
    // --vat: the rate (percent) of the chosen VAT entry; Currency results get the value with
    // VAT as a second line (a second column with "-").
    std::optional<double> vatRate;
};

// Runs tlm for parsed options; in feeds "-" batches and --query -. Returns the exit status:
// 0 success, 2 for an unknown, ambiguous or cross-category name or a query that cannot be
// answered, 1 when the output could not be written.
int runTlm(const TlmOptions& options, const TlmEnvironment& environment, std::FILE* in,
           std::FILE* out, std::FILE* err);

// The whole program from the arguments after its name, usage errors included.
int runTlmCommandLine(std::span<const std::string_view> args, const TlmEnvironment& environment,
                      std::FILE* in, std::FILE* out, std::FILE* err);

inline constexpr int kExitOk = 0;
inline constexpr int kExitOutputFailed = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitUpdateFailed =
    3;  // --update: the rates could not be fetched or installed

}  // namespace tallimer
