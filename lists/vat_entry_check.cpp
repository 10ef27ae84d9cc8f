/*
 * Turns percentage text into a number and back, and decides whether a VAT entry may go into the
 * list. checkVatEntry tests in a fixed order and returns the first problem it meets, so one entry
 * yields one message from vatEntryProblemText. It changes nothing in the list.
 */
#include "lists/vat_entry_check.h"

#include "core/number_text.h"

namespace tallimer {
namespace {

bool holdsLineBreak(std::wstring_view text) {
    return text.find_first_of(L"\r\n") != std::wstring_view::npos;
}

}  // namespace

std::optional<double> scanPercent(std::wstring_view text) {
    const NumberPrefix number = readNumberPrefix(text);
    // A length of zero means no number was read, which keeps "no number" apart from a typed 0.
    if (number.length == 0) {
        return std::nullopt;
    }
    return number.value;
}

std::wstring percentText(double percent) {
    return formatGeneralWide(percent, 15);
}

VatEntryProblem checkVatEntry(const NameValueList& list, const VatEntryInput& input) {
    if (input.name.empty()) {
        return VatEntryProblem::EmptyName;
    }
    // Both ends are allowed: 0 and 100 pass, 100.5 does not.
    if (input.percent < 0.0 || input.percent > 100.0) {
        return VatEntryProblem::OutOfRange;
    }
    // Asked only for a new entry, because one being edited would find its own name in the list.
    if (input.addingNew && list.valueOf(input.name)) {
        return VatEntryProblem::Duplicate;
    }
    if (input.name.find(L'=') != std::wstring_view::npos) {
        return VatEntryProblem::NameHasEquals;
    }
    // front() needs a non-empty name, which the first check has ensured.
    if (input.name.front() == L';' || holdsLineBreak(input.name) ||
        holdsLineBreak(input.percentText)) {
        return VatEntryProblem::NotStorable;
    }
    return VatEntryProblem::None;
}

std::wstring_view vatEntryProblemText(VatEntryProblem problem) {
    switch (problem) {
        case VatEntryProblem::EmptyName:
            return L"Please enter a name for this VAT value";
        case VatEntryProblem::OutOfRange:
            return L"Please enter a VAT value between 0 and 100 percent";
        case VatEntryProblem::Duplicate:
            return L"This VAT value already exists.  Please choose another name";
        case VatEntryProblem::NameHasEquals:
            return L"The VAT name may not contain the character '='";
        case VatEntryProblem::NotStorable:
            return L"A VAT name may not begin with \";\", and neither the name nor the "
                   L"percentage may contain a line break.  Please change them.";
        case VatEntryProblem::None:
            break;
    }
    return {};
}

}  // namespace tallimer
