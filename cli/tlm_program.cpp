#include "cli/tlm_program.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "cli/batch_conversion.h"
#include "cli/unit_resolver.h"
#include "cli/usage_text.h"
#include "cli/utf8_text.h"
#include "core/conversion_engine.h"
#include "core/number_formatter.h"

namespace tallimer {
namespace {

bool writeText(std::FILE* out, std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), out) == text.size();
}

// The exit code once the results are written; a failed write (a full disk, a closed pipe) is
// said on standard error, not just in the exit code.
int finish(std::FILE* out, std::FILE* err, bool written) {
    if (written && std::fflush(out) == 0) {
        return kExitOk;
    }
    const int error = errno;
    writeText(err, std::string("tlm: write error") +
                       (error != 0 ? std::string(": ") + std::strerror(error) : std::string()) +
                       "\n");
    return kExitOutputFailed;
}

std::string categoryNamesLine(const UnitDirectory& directory) {
    std::string line;
    for (const DirectoryCategory& category : directory.categories) {
        line += (line.empty() ? "" : ", ") + category.name;
    }
    return line;
}

int unknownCategory(const UnitDirectory& directory, std::string_view typed, std::FILE* err) {
    const std::string message = "tlm: unknown category \"" + std::string(typed) +
                                "\"; the categories are: " + categoryNamesLine(directory) +
                                " (or their short labels)\n";
    writeText(err, message);
    return kExitUsage;
}

int listNames(const TlmOptions& options, const TlmEnvironment& environment, std::FILE* out,
              std::FILE* err) {
    std::string text;
    if (!options.listCategory) {
        for (const DirectoryCategory& category : environment.directory.categories) {
            text += category.name + "\n";
        }
    } else {
        const DirectoryCategory* category =
            findCategory(environment.directory, *options.listCategory);
        if (category == nullptr) {
            return unknownCategory(environment.directory, *options.listCategory, err);
        }
        for (std::size_t i = 0; i < category->unitNames.size(); ++i) {
            text += category->unitNames[i];
            if (i < category->targetNames.size()) {
                text += " -> " + category->targetNames[i];  // Custom: what each entry converts to
            }
            text += "\n";
        }
    }
    return finish(out, err, writeText(out, text));
}

// The note line: the target unit's note, the custom entry's comment, or the update date of the
// currency rates.
std::string noteLine(CategoryId category, const ConversionOutput& result,
                     const ConversionData& data) {
    if (category == category::kCurrency) {
        return toUtf8(ConversionEngine::currencyNote(data.currency.updatedText));
    }
    return toUtf8(result.note);
}

}  // namespace

int runTlm(const TlmOptions& options, const TlmEnvironment& environment, std::FILE* in,
           std::FILE* out, std::FILE* err) {
    if (options.showHelp) {
        return finish(out, err, writeText(out, tlmUsageText()));
    }
    if (options.listRequested) {
        return listNames(options, environment, out, err);
    }

    const DirectoryCategory* onlyCategory = nullptr;
    if (options.category) {
        onlyCategory = findCategory(environment.directory, *options.category);
        if (onlyCategory == nullptr) {
            return unknownCategory(environment.directory, *options.category, err);
        }
    }
    const UnitResolution units =
        resolveUnits(environment.directory, onlyCategory, options.fromUnit, options.toUnit);
    if (!units.ok) {
        writeText(err, units.error);
        return kExitUsage;
    }

    if (environment.vatRate && units.category != category::kCurrency) {
        writeText(err, "tlm: --vat applies to Currency conversions only\n");
        return kExitUsage;
    }
    const int precision = options.precision.value_or(environment.defaultPrecision);
    const bool useCommas = options.useCommas.value_or(environment.defaultUseCommas);

    if (options.value == "-") {
        BatchJob job;
        job.category = units.category;
        job.sourceIndex = units.sourceIndex;
        job.targetIndex = units.targetIndex;
        job.precision = precision;
        job.useCommas = useCommas;
        job.data = &environment.data;
        job.vatRate = environment.vatRate;
        if (!convertBatch(job, in, out)) {
            writeText(err, "tlm: reading the values or writing the results failed\n");
            return kExitOutputFailed;
        }
        if (options.verbose) {
            const ConversionOutput sample = ConversionEngine::convertValue(
                units.category, units.sourceIndex, units.targetIndex, 0.0, environment.data);
            const std::string note = noteLine(units.category, sample, environment.data) + "\n";
            return finish(out, err, writeText(out, note));
        }
        return kExitOk;
    }

    const double value = ConversionEngine::parseValue(std::string_view(options.value), useCommas);
    const ConversionOutput result = ConversionEngine::convertValue(
        units.category, units.sourceIndex, units.targetIndex, value, environment.data);
    if (!result.hasOutput) {
        writeText(err, "tlm: these units give no conversion\n");
        return kExitUsage;
    }
    std::string text =
        NumberFormatter::formatResultText(result.value, units.category, precision, useCommas);
    text += '\n';
    if (environment.vatRate) {
        text += NumberFormatter::formatResultText(
            ConversionEngine::addVat(result.value, *environment.vatRate), units.category, precision,
            useCommas);
        text += '\n';
    }
    if (options.verbose) {
        text += noteLine(units.category, result, environment.data) + "\n";
    }
    return finish(out, err, writeText(out, text));
}

int runTlmCommandLine(std::span<const std::string_view> args, const TlmEnvironment& environment,
                      std::FILE* in, std::FILE* out, std::FILE* err) {
    const CommandLineParse parsed = parseCommandLine(args);
    if (!parsed.ok) {
        writeText(err, "tlm: " + parsed.error + "\nTry 'tlm --help' for more information.\n");
        return kExitUsage;
    }
    return runTlm(parsed.options, environment, in, out, err);
}

}  // namespace tallimer
