#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/stored_number.h"
#include "platform/dialog.h"
#include "platform/platform.h"

namespace tallimer::app {

// The editors' questions and refusals carry this caption.
inline constexpr std::wstring_view kEditorCaption = L"TLM";

// "Are you sure you want to permanently remove the <name> conversion?"
std::wstring removeConversionQuestion(std::wstring_view name);

// A refusal: the text with the "TLM" caption, an OK button and the exclamation icon.
void refuse(platform::Platform& platform, platform::Dialog& dialog, std::wstring_view text);

// A question with the "TLM" caption, Yes and No and no icon; true only for Yes.
bool confirm(platform::Platform& platform, platform::Dialog& dialog, std::wstring_view text);

// Why a typed rate or factor is refused ("Please enter a number." and the like); empty for None.
std::wstring_view storedValueProblemText(StoredValueProblem problem);

// A typed value read for a rate or factor; when it cannot be stored, refused (as `refuse` does)
// and nothing returned, so the editor stays where it was.
std::optional<double> storableValueOrRefuse(platform::Platform& platform, platform::Dialog& dialog,
                                            std::wstring_view typed);

// "<file> was changed by another program. Reload it and lose your changes, or keep your
// changes and overwrite it?" with the "TLM" caption, Yes and No, the exclamation icon and a
// second line saying what each answer does: true only for Yes, keep the changes.
bool keepChangesOverOutsideChange(platform::Platform& platform, platform::Dialog& dialog,
                                  std::wstring_view fileName);

// "Tallimer was unable to write the file <path>": a save that stopped part way, the old file
// kept.
std::wstring unableToWriteText(const std::filesystem::path& path);

}  // namespace tallimer::app
