/*
 * Decides whether a typed conversion would survive being written and read back, and supplies the
 * message for each refusal. The checks run in a fixed order and the first one that fails is
 * reported, so a text with several problems shows one at a time. The last check builds the full
 * record, because its size depends on the factor's text and the encoding as well as on the fields.
 */
#include "custom/custom_text_check.h"

#include "core/control_characters.h"
#include "core/stored_number.h"
#include "storage/text_codec.h"

namespace tallimer {
namespace {

bool holdsAny(std::wstring_view text, std::wstring_view characters) {
    return text.find_first_of(characters) != std::wstring_view::npos;
}

}  // namespace

CustomTextProblem checkCustomConversion(std::wstring_view sourceUnit, double factor,
                                        std::wstring_view destinationUnit,
                                        std::wstring_view comment) {
    // The comment is left out here: the reader takes everything after the third comma, so commas
    // in it do no harm.
    if (holdsAny(sourceUnit, L",") || holdsAny(destinationUnit, L",")) {
        return CustomTextProblem::CommaInUnit;
    }
    constexpr std::wstring_view kLineEnds = L";\r\n";
    // This must come before the control character check, which CR and LF in a unit name would also
    // trip, giving the less helpful message.
    if (holdsAny(sourceUnit, kLineEnds) || holdsAny(destinationUnit, kLineEnds) ||
        holdsAny(comment, kLineEnds)) {
        return CustomTextProblem::LineBreak;
    }
    if (holdsControlCharacter(sourceUnit) || holdsControlCharacter(destinationUnit)) {
        return CustomTextProblem::ControlCharacter;
    }
    // Only the source unit can stand at the start of a line, so a destination may begin with "//".
    if (sourceUnit.starts_with(L"//")) {
        return CustomTextProblem::CommentMarker;
    }
    if (sourceUnit.size() > kCustomFieldChars || destinationUnit.size() > kCustomFieldChars ||
        comment.size() > kCustomFieldChars) {
        return CustomTextProblem::FieldTooLong;
    }
    // The record as the writer puts it: src,factor,dest[,comment] CR LF.
    std::wstring record = std::wstring(sourceUnit) + L',' + storedNumberTextWide(factor) + L',' +
                          std::wstring(destinationUnit);
    if (!comment.empty()) {
        record += L',' + std::wstring(comment);
    }
    record += L"\r\n";
    // Passing the field limits is not enough. Three fields of 79 characters, three commas and CR
    // LF make 242 characters, which leaves 13 bytes for the factor even at one byte per character.
    if (encodeText(record).size() > kCustomRecordBytes) {
        return CustomTextProblem::RecordTooLong;
    }
    return CustomTextProblem::None;
}

// None leaves the switch and gives an empty text. The 79 in the FieldTooLong message is typed out,
// so it has to change together with kCustomFieldChars.
std::wstring customTextProblemText(CustomTextProblem problem) {
    switch (problem) {
        case CustomTextProblem::CommaInUnit:
            return L"A unit name may not contain \",\".  Please use a different name.";
        case CustomTextProblem::LineBreak:
            return L"Unit names and notes may not contain \";\" or a line break.  Please remove "
                   L"them.";
        case CustomTextProblem::ControlCharacter:
            return L"Unit names may not contain control characters.  Please remove them.";
        case CustomTextProblem::CommentMarker:
            return L"A source unit name may not begin with \"//\".  Please use a different name.";
        case CustomTextProblem::FieldTooLong:
            return L"Unit names and notes may be at most 79 characters long.  Please shorten "
                   L"them.";
        case CustomTextProblem::RecordTooLong:
            return L"This conversion is too long for the custom file.  Please shorten the unit "
                   L"names or the notes.";
        case CustomTextProblem::None:
            break;
    }
    return {};
}

}  // namespace tallimer
