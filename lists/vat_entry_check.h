#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lists/name_value_list.h"

namespace tallimer {

// The VAT editor's percentage box read as C's "%lf" reads it: white space, then the leading
// decimal number; text after it is allowed (files keep the text as typed, "15.0%" included).
// Nothing when the text does not begin with a number.
std::optional<double> scanPercent(std::wstring_view text);

// A percentage as the box shows it: "%.15g" (15 shows as 15, 17.5 as 17.5).
std::wstring percentText(double percent);

// What the VAT editor's Apply refuses, in the order it checks.
enum class VatEntryProblem {
    None,
    EmptyName,
    OutOfRange,     // below 0 or above 100
    Duplicate,      // a new entry whose name the list already has (exact)
    NameHasEquals,  // "=" would split the line
    NotStorable,    // a name starting with ";" (a comment line), or a line break anywhere
};

struct VatEntryInput {
    std::wstring_view name;
    double percent = 0.0;
    std::wstring_view percentText;  // stored as typed
    bool addingNew = false;
};

VatEntryProblem checkVatEntry(const NameValueList& list, const VatEntryInput& input);

// The editor's message for a problem other than None.
std::wstring_view vatEntryProblemText(VatEntryProblem problem);

}  // namespace tallimer
