#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/captions.h"

namespace tallimer::app {

// The program's name: the caption of a message box that has none of its own.
inline constexpr std::wstring_view kAppName = L"tlm";
inline constexpr std::wstring_view kWindowTitle = L"Tallimer";

inline constexpr std::wstring_view kInfoCaption = L"Info";

inline constexpr std::wstring_view kMenuBarFailedText = L"SHCreateMenuBar Failed";
inline constexpr std::wstring_view kConversionsMenuFailedText = L"SHMenuBar_GetMenu failed";
inline constexpr std::wstring_view kCheckedItemFailedText = L"Failed to add checked item";
inline constexpr std::wstring_view kWelcomeText = L"Welcome to Tallimer.";
inline constexpr std::wstring_view kNoVatText = L"No VAT";
inline constexpr std::wstring_view kInformationCaption = L"Information";
inline constexpr std::wstring_view kNoInformationText = L"No information";
inline constexpr std::wstring_view kHelpFailedText = L"Unable to launch help";

// A path as wide text for messages; bytes that are not UTF-8 read as Windows-1252.
std::wstring pathText(const std::filesystem::path& path);

// The line under "Unable to launch help": the page tried and how to open it by hand.
std::wstring helpFailedDetail(const std::filesystem::path& page);

// "Error opening currency file <folder>/tlm_curr.txt.  Currency conversions will not be
// available.  Error code <code>." with the real path of the file.
std::wstring currencyLoadErrorMessage(const std::filesystem::path& folder, int code);

// What was wrong with a data file that could not be used, in words, for the window's second
// line under the fixed message: missing, a folder, no permission, too large, not text, no
// usable rows, or the system's own text for its error code.
std::wstring dataFileProblemText(int code, const std::filesystem::path& file);

}  // namespace tallimer::app
