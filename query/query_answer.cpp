#include "query/query_answer.h"

namespace tallimer {

std::string QueryAnswer::resultWithUnit(const QueryTarget& target) const {
    if (target.mixed()) {
        return target.resultText;
    }
    return target.resultText + " " + target.unitName;
}

std::string QueryAnswer::summary(const QueryTarget& target) const {
    return sourceText + " = " + resultWithUnit(target) + " (" + categoryName + ")";
}

}  // namespace tallimer
