/*
 * Holds the clothing size tables and hands them out as read-only views. The position of a name in
 * garmentKinds is the number that clothingSizes takes, so kGarmentKinds and kTables must keep the
 * same order. All data is constant and lives as long as the program, so callers may keep the spans
 * and texts.
 */
#include "tools/clothing_sizes.h"

#include <array>

namespace tallimer::tools {
namespace {

constexpr std::array<std::wstring_view, kGarmentKindCount> kGarmentKinds = {
    L"Mens shirts",  L"Mens sweaters, coats and suits",
    L"Mens shoes",   L"Womens blouses, suits and dresses",
    L"Womens shoes",
};

// Columns: US, Europe, UK, Japan.
constexpr ClothingSizeRow kMensShirts[] = {
    {L"14", L"36", L"14", L"36"}, {L"14-1/2", L"37", L"14-1/2", L"37"},
    {L"15", L"38", L"15", L"38"}, {L"15-1/2", L"39", L"15-1/2", L"39"},
    {L"16", L"41", L"16", L"41"}, {L"16-1/2", L"42", L"16-1/2", L"42"},
    {L"17", L"43", L"17", L"43"}, {L"17-1/2", L"44", L"17-1/2", L"44"},
};

// N/A fills the Japan column where there is no size, so that each row still gives one item to all
// four lists.
constexpr ClothingSizeRow kMensSweatersCoatsSuits[] = {
    {L"34", L"44", L"34", L"S"},   {L"36", L"46", L"36", L"N/A"}, {L"38", L"48", L"38", L"M"},
    {L"40", L"50", L"40", L"L"},   {L"42", L"52", L"42", L"N/A"}, {L"44", L"54", L"44", L"LL"},
    {L"46", L"56", L"46", L"N/A"}, {L"48", L"58", L"48", L"N/A"},
};

constexpr ClothingSizeRow kMensShoes[] = {
    {L"6", L"38", L"5-1/2", L"25"},   {L"7", L"39", L"6-1/2", L"26"},
    {L"8", L"40", L"7-1/2", L"27"},   {L"9", L"41", L"8-1/2", L"28"},
    {L"10", L"42", L"9-1/2", L"29"},  {L"11", L"43", L"10-1/2", L"30"},
    {L"12", L"44", L"11-1/2", L"31"}, {L"13", L"45", L"12-1/2", L"32"},
};

// This table has six rows and the others eight, so a row index must be checked against the size of
// the span.
constexpr ClothingSizeRow kWomensBlousesSuitsDresses[] = {
    {L"5", L"34", L"6", L"4"},          {L"6/7", L"36", L"7/8", L"5"},
    {L"8/9", L"38", L"9/10", L"7"},     {L"10/11", L"40", L"11/12", L"9"},
    {L"12/13", L"42", L"13/14", L"11"}, {L"14", L"44", L"15", L"13"},
};

constexpr ClothingSizeRow kWomensShoes[] = {
    {L"3", L"35", L"1-1/2", L"20"}, {L"4", L"36", L"2-1/2", L"21"},  {L"5", L"37", L"3-1/2", L"22"},
    {L"6", L"38", L"4-1/2", L"23"}, {L"7", L"39", L"5-1/2", L"24"},  {L"8", L"40", L"6-1/2", L"25"},
    {L"9", L"41", L"7-1/2", L"26"}, {L"10", L"42", L"8-1/2", L"27"},
};

// An entry forgotten here would still compile and leave an empty table, because std::array fills
// missing elements with empty spans.
constexpr std::array<std::span<const ClothingSizeRow>, kGarmentKindCount> kTables = {
    kMensShirts, kMensSweatersCoatsSuits, kMensShoes, kWomensBlousesSuitsDresses, kWomensShoes,
};

}  // namespace

std::span<const std::wstring_view> garmentKinds() {
    return kGarmentKinds;
}

std::span<const ClothingSizeRow> clothingSizes(int kind) {
    // The check must come before the cast, which would turn -1 into a huge index.
    if (kind < 0 || kind >= kGarmentKindCount) {
        return {};
    }
    return kTables[static_cast<std::size_t>(kind)];
}

}  // namespace tallimer::tools
