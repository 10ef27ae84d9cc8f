/*
 * Carries out a parsed command line and turns the outcome into an exit code. Help and the two
 * listings are served first; otherwise the options become query settings and the words go to the
 * query engine, whose answer is printed, refused or, for "-", used as the template of a batch.
 * Results go to standard output and messages to standard error, except that refusals are JSON on
 * standard output with --json. Results printed here pass through one closing step that flushes the
 * stream, so a late write error still changes the exit code.
 */
#include "cli/tlm_program.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "cli/answer_output.h"
#include "cli/batch_conversion.h"
#include "cli/json_lines.h"
#include "cli/query_lines.h"
#include "cli/stream_text.h"
#include "cli/usage_text.h"
#include "query/accepted_names.h"
#include "query/display_text.h"
#include "query/query_engine.h"

namespace tallimer {
namespace {

// The exit code once the results are written; a failed write (a full disk, a closed pipe) is
// said on standard error, not just in the exit code.
int finish(std::FILE* out, std::FILE* err, bool written) {
    // The flush matters because stdio buffers: a short text can be accepted by fwrite and fail
    // only when it really leaves the program.
    if (written && std::fflush(out) == 0) {
        return kExitOk;
    }
    // Copied at once, as building the message and writing it may change errno.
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

// Returns the exit code as well, so that callers can report the problem and leave in one
// statement.
int unknownCategory(const UnitDirectory& directory, std::string_view typed, std::FILE* err) {
    const std::string message = "tlm: unknown category " + quotedName(typed) +
                                "; the categories are: " + categoryNamesLine(directory) +
                                " (or their short labels)\n";
    writeText(err, message);
    return kExitUsage;
}

// Collects the whole list before writing, so an unknown category leaves standard output empty.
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
            text += escapeControls(category->unitNames[i]);
            // targetNames runs parallel to unitNames: entry i of one belongs to entry i of the
            // other. The bounds check lets a category without targets pass through with plain unit
            // names.
            if (i < category->targetNames.size()) {
                // Custom: what each entry converts to
                text += " -> " + escapeControls(category->targetNames[i]);
            }
            text += "\n";
        }
    }
    return finish(out, err, writeText(out, text));
}

// tlm --names: what completion offers, one a line.
int listAcceptedNames(const TlmOptions& options, const TlmEnvironment& environment, std::FILE* out,
                      std::FILE* err) {
    const DirectoryCategory* category = nullptr;
    if (options.listCategory) {
        category = findCategory(environment.directory, *options.listCategory);
        if (category == nullptr) {
            return unknownCategory(environment.directory, *options.listCategory, err);
        }
    }
    // A FROM narrows the list only together with a category. With neither, kNoCategory is passed
    // in place of a category id.
    const std::vector<std::string> names =
        options.namesFrom && category != nullptr
            ? customTargetsOf(*category, *options.namesFrom)
            : acceptedNames(environment.directory,
                            category != nullptr ? category->id : kNoCategory);
    std::string text;
    for (const std::string& name : names) {
        text += name + "\n";
    }
    return finish(out, err, writeText(out, text));
}

// A query that gives no answer: its message and candidates on standard error, or with --json
// as one JSON object on standard output.
int refuse(const QueryRefusal& refusal, bool json, std::FILE* out, std::FILE* err) {
    if (json) {
        std::string line;
        appendJsonError(line, refusal);
        const int status = finish(out, err, writeText(out, line));
        // The query was refused even though its JSON went out well, so success becomes kExitUsage.
        // A failed write keeps its own code, which tells the caller that the object may be
        // incomplete.
        return status == kExitOk ? kExitUsage : status;
    }
    writeText(err, refusal.text("tlm: "));
    return kExitUsage;
}

// tlm - FROM TO: the units once, then one result line per value line.
int runBatch(const TlmOptions& options, const QueryAnswer& units, const QuerySettings& settings,
             const TlmEnvironment& environment, std::FILE* in, std::FILE* out, std::FILE* err) {
    // The answer must boil down to one source unit and one target unit, because a BatchJob holds a
    // single index for each. Every unit of a category, a source such as 5 ft 3 in, several targets
    // or a mixed target are turned away before any value is read.
    if (units.everyUnit || units.mixedSource || units.targets.size() != 1 ||
        units.targets.front().mixed()) {
        writeText(err, "tlm: \"-\" converts each value from one unit to one other unit\n");
        return kExitUsage;
    }
    const QueryTarget& target = units.targets.front();
    BatchJob job;
    job.category = units.category;
    job.sourceIndex = units.sourceIndex;
    job.targetIndex = target.units.front();
    if (units.category == category::kCustom) {
        // Source and target both carry the entry's index here, replacing the source index copied
        // above.
        job.sourceIndex = job.targetIndex;  // a conversion goes by its entry alone
    }
    job.precision = settings.precision;
    job.useCommas = settings.useCommas;
    job.digits = settings.digits;
    // Only the address is stored, so the environment has to stay alive until convertBatch returns.
    job.data = &environment.data;
    job.vatRate = settings.vatRate;
    job.json = options.json;
    job.categoryName = units.categoryName;
    job.fromName = units.sourceName;
    job.toName = target.unitName;
    job.note = target.note();
    const BatchOutcome outcome = convertBatch(job, in, out);
    if (!outcome.ok) {
        writeText(err, "tlm: reading the values or writing the results failed\n");
        return kExitOutputFailed;
    }
    // The note comes once, after all the results, and is not printed as a separate line with
    // --json, where the job carries it instead.
    if (options.verbose && !options.json &&
        finish(out, err, writeText(out, escapeControls(target.note()) + "\n")) != kExitOk) {
        return kExitOutputFailed;
    }
    if (outcome.refusedLines > 0) {
        writeText(err, "tlm: line " + std::to_string(outcome.firstRefusedLine) +
                           " is not a finite number" +
                           (outcome.refusedLines > 1
                                ? " (nor are " + std::to_string(outcome.refusedLines - 1) + " more)"
                                : std::string()) +
                           "\n");
        return kExitUsage;
    }
    return kExitOk;
}

// A setting given on the command line wins over the environment's default. The VAT rate comes from
// the environment alone, where it was placed when the data was loaded.
QuerySettings settingsFor(const TlmOptions& options, const TlmEnvironment& environment,
                          const DirectoryCategory* onlyCategory) {
    QuerySettings settings;
    settings.precision = options.precision.value_or(environment.defaultPrecision);
    settings.useCommas = options.useCommas.value_or(environment.defaultUseCommas);
    // When both are given, a number of significant digits takes precedence over the exact style.
    if (options.significantDigits) {
        settings.digits = {ResultDigits::Style::significant, *options.significantDigits};
    } else if (options.exact) {
        settings.digits.style = ResultDigits::Style::exact;
    }
    settings.british = options.british;
    settings.onlyCategory = onlyCategory != nullptr ? onlyCategory->id : kNoCategory;
    settings.vatRate = environment.vatRate;
    return settings;
}

}  // namespace

// The order of the checks decides between options given together: help beats --list, which beats
// --names. These three return before --category is looked up, so a wrong category there goes
// unreported.
int runTlm(const TlmOptions& options, const TlmEnvironment& environment, std::FILE* in,
           std::FILE* out, std::FILE* err) {
    if (options.showHelp) {
        return finish(out, err, writeText(out, tlmUsageText()));
    }
    if (options.listRequested) {
        return listNames(options, environment, out, err);
    }
    if (options.namesRequested) {
        return listAcceptedNames(options, environment, out, err);
    }
    const DirectoryCategory* onlyCategory = nullptr;
    if (options.category) {
        onlyCategory = findCategory(environment.directory, *options.category);
        if (onlyCategory == nullptr) {
            return unknownCategory(environment.directory, *options.category, err);
        }
    }
    const QuerySettings settings = settingsFor(options, environment, onlyCategory);
    const QueryEngine engine(environment.directory, environment.data);
    const OutputStyle style{options.json, options.verbose};

    // Handled before the words are looked at, since the queries come from the input stream. One
    // refused query is enough for kExitUsage, although the other answers have been written.
    if (options.queryLines) {
        const QueryLinesOutcome outcome = answerQueryLines(engine, settings, style, in, out);
        if (!outcome.ok) {
            writeText(err, "tlm: reading the queries or writing the answers failed\n");
            return kExitOutputFailed;
        }
        return outcome.anyFailed ? kExitUsage : kExitOk;
    }
    // The views point into options.words, which outlives them here.
    std::vector<std::string_view> words(options.words.begin(), options.words.end());
    const QueryAnswer answer =
        options.allUnits ? engine.answerEveryUnit(options.value, options.fromUnit, settings)
                         : engine.answerArguments(words, settings);
    if (!answer.ok()) {
        return refuse(answer.refusal, options.json, out, err);
    }
    // Tested after the answer is known to be good, so runBatch receives units that are already
    // resolved. It reads the values from the input itself.
    if (!options.allUnits && words.front() == "-") {
        return runBatch(options, answer, settings, environment, in, out, err);
    }
    // Only a lone target without a result is an error. With several targets, or every unit of a
    // category, the answer is still printed even if some of them have none.
    if (!answer.everyUnit && answer.targets.size() == 1 && !answer.targets.front().hasResult) {
        writeText(err, "tlm: these units give no conversion\n");
        return kExitUsage;
    }
    std::string text;
    appendAnswer(text, answer, style);
    return finish(out, err, writeText(out, text));
}

// For callers that already hold an environment: it parses the arguments, reports a faulty command
// line with a hint at the help, and otherwise hands over to runTlm.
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
