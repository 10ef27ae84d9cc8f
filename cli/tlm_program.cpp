#include "cli/tlm_program.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "cli/all_units.h"
#include "cli/batch_conversion.h"
#include "cli/json_lines.h"
#include "cli/source_unit.h"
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

struct OutputStyle {
    int precision = 5;
    bool useCommas = false;
};

// The result text (and with --vat the VAT line's text) of one conversion, or nothing when the
// units give none.
std::optional<std::string> resultText(const ConversionOutput& result, CategoryId category,
                                      const OutputStyle& style) {
    if (!result.hasOutput) {
        return std::nullopt;
    }
    return NumberFormatter::formatResultText(result.value, category, style.precision,
                                             style.useCommas);
}

std::optional<std::string> vatText(const ConversionOutput& result, CategoryId category,
                                   const OutputStyle& style, const TlmEnvironment& environment) {
    if (!result.hasOutput || !environment.vatRate) {
        return std::nullopt;
    }
    return NumberFormatter::formatResultText(
        ConversionEngine::addVat(result.value, *environment.vatRate), category, style.precision,
        style.useCommas);
}

// tlm --all: one "unit<TAB>result" line (or JSON line) for every unit of FROM's category.
int runAllUnits(const TlmOptions& options, const TlmEnvironment& environment,
                const DirectoryCategory* onlyCategory, const OutputStyle& style, std::FILE* out,
                std::FILE* err) {
    const SourceUnit source =
        resolveSourceUnit(environment.directory, onlyCategory, options.fromUnit);
    if (!source.ok) {
        writeText(err, source.error);
        return kExitUsage;
    }
    const CategoryId id = source.category->id;
    if (environment.vatRate && id != category::kCurrency) {
        writeText(err, "tlm: --vat applies to Currency conversions only\n");
        return kExitUsage;
    }
    const double value =
        ConversionEngine::parseValue(std::string_view(options.value), style.useCommas);
    const std::string& from = source.category->unitNames[static_cast<std::size_t>(source.index)];
    std::string text;
    for (const AllUnitsRow& row :
         convertToAllUnits(*source.category, source.index, value, environment.data)) {
        const std::optional<std::string> result = resultText(row.result, id, style);
        const std::optional<std::string> withVat = vatText(row.result, id, style, environment);
        const std::string note = noteLine(id, row.result, environment.data);
        if (options.json) {
            JsonResult line{source.category->name, value, from, row.unit, result, withVat, note};
            appendJsonResult(text, line);
            continue;
        }
        text += row.unit + "\t" + result.value_or("");
        if (withVat) {
            text += "\t" + *withVat;
        }
        if (options.verbose) {
            text += "\t" + note;
        }
        text += '\n';
    }
    return finish(out, err, writeText(out, text));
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
    const OutputStyle style{options.precision.value_or(environment.defaultPrecision),
                            options.useCommas.value_or(environment.defaultUseCommas)};
    if (options.allUnits) {
        return runAllUnits(options, environment, onlyCategory, style, out, err);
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
    const int precision = style.precision;
    const bool useCommas = style.useCommas;
    const DirectoryCategory& category = *environment.directory.category(units.category);
    const std::string& fromName = category.unitNames[static_cast<std::size_t>(units.sourceIndex)];
    const std::string& toName =
        (category.targetNames.empty()
             ? category.unitNames
             : category.targetNames)[static_cast<std::size_t>(units.targetIndex)];

    if (options.value == "-") {
        BatchJob job;
        job.category = units.category;
        job.sourceIndex = units.sourceIndex;
        job.targetIndex = units.targetIndex;
        job.precision = precision;
        job.useCommas = useCommas;
        job.data = &environment.data;
        job.vatRate = environment.vatRate;
        job.json = options.json;
        if (options.json) {
            const ConversionOutput sample = ConversionEngine::convertValue(
                units.category, units.sourceIndex, units.targetIndex, 0.0, environment.data);
            job.categoryName = category.name;
            job.fromName = fromName;
            job.toName = toName;
            job.note = noteLine(units.category, sample, environment.data);
        }
        if (!convertBatch(job, in, out)) {
            writeText(err, "tlm: reading the values or writing the results failed\n");
            return kExitOutputFailed;
        }
        if (options.verbose && !options.json) {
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
    if (options.json) {
        const std::optional<std::string> resultLine = resultText(result, units.category, style);
        const std::optional<std::string> withVat =
            vatText(result, units.category, style, environment);
        const std::string note = noteLine(units.category, result, environment.data);
        std::string line;
        appendJsonResult(line, {category.name, value, fromName, toName, resultLine, withVat, note});
        return finish(out, err, writeText(out, line));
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
