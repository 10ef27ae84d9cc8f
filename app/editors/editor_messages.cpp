/*
 * Builds the editors' message texts and shows their boxes under one caption. The yes-or-no helpers
 * reduce the answer to a bool, and storableValueOrRefuse joins reading a typed number to refusing
 * it, so its callers need no message of their own.
 */
#include "app/editors/editor_messages.h"

#include "app/common/messages.h"

namespace tallimer::app {

std::wstring removeConversionQuestion(std::wstring_view name) {
    return L"Are you sure you want to permanently remove the " + std::wstring(name) +
           L" conversion?";
}

void refuse(platform::Platform& platform, platform::Dialog& dialog, std::wstring_view text) {
    platform.messageBox(&dialog, text, kEditorCaption, platform::MessageButtons::Ok,
                        platform::MessageIcon::Exclamation);
}

// Any answer other than Yes comes back as false, so callers can treat false as "do nothing".
bool confirm(platform::Platform& platform, platform::Dialog& dialog, std::wstring_view text) {
    return platform.messageBox(&dialog, text, kEditorCaption, platform::MessageButtons::YesNo,
                               platform::MessageIcon::None) == platform::MessageAnswer::Yes;
}

// The views point at string literals, so they stay valid after the call.
std::wstring_view storedValueProblemText(StoredValueProblem problem) {
    switch (problem) {
        case StoredValueProblem::NotANumber:
            return L"Please enter a number.";
        case StoredValueProblem::NotPositive:
            return L"Please enter a number greater than 0.";
        case StoredValueProblem::OutOfRange:
            return L"This number is too large or too small to be stored.  Please enter a "
                   L"different number.";
        case StoredValueProblem::None:
            break;
    }
    return {};
}

std::optional<double> storableValueOrRefuse(platform::Platform& platform, platform::Dialog& dialog,
                                            std::wstring_view typed) {
    const TypedValue value = readTypedValue(typed);
    // The refusal is shown before returning, so a caller that gets nothing only has to stop.
    if (value.problem != StoredValueProblem::None) {
        refuse(platform, dialog, storedValueProblemText(value.problem));
        return std::nullopt;
    }
    return value.value;
}

bool keepChangesOverOutsideChange(platform::Platform& platform, platform::Dialog& dialog,
                                  std::wstring_view fileName) {
    const std::wstring question =
        std::wstring(fileName) +
        L" was changed by another program. Reload it and lose your changes, or keep your "
        L"changes and overwrite it?";
    // The question names reloading first while Yes means keeping the changes, so this second text
    // ties each button to its effect. For vat.txt it begins "Yes keeps your changes and overwrites
    // vat.txt".
    const std::wstring answers = L"Yes keeps your changes and overwrites " +
                                 std::wstring(fileName) +
                                 L". No reloads it, and your changes are lost.";
    return platform.messageBoxWithDetail(
               &dialog, question, answers, kEditorCaption, platform::MessageButtons::YesNo,
               platform::MessageIcon::Exclamation) == platform::MessageAnswer::Yes;
}

std::wstring unableToWriteText(const std::filesystem::path& path) {
    return L"Tallimer was unable to write the file " + pathText(path);
}

}  // namespace tallimer::app
