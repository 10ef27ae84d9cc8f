#pragma once

#include <string_view>

namespace tallimer::resources {

// The string table: the texts of the menu bars' buttons.
inline constexpr std::wstring_view kTextFile = L"File";
inline constexpr std::wstring_view kTextEdit = L"Edit";
inline constexpr std::wstring_view kTextConversions = L"Conversions";
inline constexpr std::wstring_view kTextView = L"View";
inline constexpr std::wstring_view kTextMenu = L"Menu";

// The string with that resource number; empty when there is none.
std::wstring_view findString(int id);

}  // namespace tallimer::resources
