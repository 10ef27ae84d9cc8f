/*
 * Builds the display texts of an answer; summary() puts the source parts, one result and the
 * category name on one line.
 */
#include "query/query_answer.h"

#include "storage/text_codec.h"

namespace tallimer {

std::string QueryTarget::note() const {
    return encodeText(wideNote);
}

std::string QueryAnswer::sourceText() const {
    std::string text;
    for (const SourcePart& part : sourceParts) {
        // The blank goes before later parts only: "5 Feet", then " 3 Inches".
        text += (text.empty() ? "" : " ") + shortestText(part.value) + " " + part.unit;
    }
    return text;
}

std::string QueryAnswer::resultWithUnit(const QueryTarget& target) const {
    if (target.mixed()) {
        return target.resultText;
    }
    return target.resultText + " " + target.unitName;
}

std::string QueryAnswer::summary(const QueryTarget& target) const {
    return sourceText() + " = " + resultWithUnit(target) + " (" + categoryName + ")";
}

}  // namespace tallimer
