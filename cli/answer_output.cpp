/*
 * Turns a finished answer into tab-separated text or JSON, appending to the caller's string
 * without clearing it. A lone target is written without its unit name; several targets, or a
 * request for every unit, are written with names so that the numbers can be told apart. The JSON
 * form of each target goes through appendJson(), whichever function was called.
 */
#include "cli/answer_output.h"

#include "cli/json_lines.h"
#include "query/display_text.h"

namespace tallimer {
namespace {

void appendJson(std::string& out, const QueryAnswer& answer, const QueryTarget& target) {
    // Held in a named string so that it lives until appendJsonResult() has run, even if line only
    // refers to it.
    const std::string note = target.note();
    JsonResult line{
        answer.categoryName, answer.value, answer.sourceName, target.unitName, std::nullopt,
        std::nullopt,        note};
    // Without a result the field stays nullopt, which keeps "no result" distinct from an empty
    // text.
    if (target.hasResult) {
        line.result = target.resultText;
    }
    if (target.withVatText) {
        line.withVat = *target.withVatText;
    }
    appendJsonResult(out, line);
}

// The result and what follows it on a row: "result[<TAB>with VAT][<TAB>note]".
void appendResultFields(std::string& out, const QueryTarget& target, const OutputStyle& style) {
    out += target.resultText;
    if (target.withVatText) {
        out += "\t" + *target.withVatText;
    }
    if (style.verbose) {
        out += "\t" + escapeControls(target.note());
    }
}

}  // namespace

void appendSingleResult(std::string& out, const QueryAnswer& answer, const OutputStyle& style) {
    // front() needs at least one target; appendAnswer() comes here only when there is exactly one.
    const QueryTarget& target = answer.targets.front();
    if (style.json) {
        appendJson(out, answer, target);
        return;
    }
    out += target.resultText + "\n";
    if (target.withVatText) {
        out += *target.withVatText + "\n";
    }
    if (style.verbose) {
        out += escapeControls(target.note()) + "\n";
    }
}

void appendResultRows(std::string& out, const QueryAnswer& answer, const OutputStyle& style) {
    for (const QueryTarget& target : answer.targets) {
        if (style.json) {
            appendJson(out, answer, target);
            continue;
        }
        out += escapeControls(target.unitName) + "\t";
        appendResultFields(out, target, style);
        out += '\n';
    }
}

void appendAnswer(std::string& out, const QueryAnswer& answer, const OutputStyle& style) {
    // everyUnit is tested as well because a category with a single unit should still print a named
    // row. An empty target list also goes to the rows, where the loop writes nothing.
    if (answer.everyUnit || answer.targets.size() != 1) {
        appendResultRows(out, answer, style);
    } else {
        appendSingleResult(out, answer, style);
    }
}

void appendAnswerLine(std::string& out, const QueryAnswer& answer, const OutputStyle& style) {
    if (style.json) {
        appendAnswer(out, answer, style);
        return;
    }
    // Plain text ends with exactly one line break in every case, even with no targets.
    if (!answer.everyUnit && answer.targets.size() == 1) {
        appendResultFields(out, answer.targets.front(), style);
    } else {
        for (std::size_t i = 0; i < answer.targets.size(); ++i) {
            // The tab goes before each pair but the first, so two units read
            // "unit<TAB>result<TAB>unit<TAB>result".
            out += (i == 0 ? "" : "\t") + escapeControls(answer.targets[i].unitName) + "\t";
            appendResultFields(out, answer.targets[i], style);
        }
    }
    out += '\n';
}

}  // namespace tallimer
