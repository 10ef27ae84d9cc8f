/*
 * Turns one character into the lower-case base letter or letters that compareForReading compares.
 * The ranges in kRuns are expanded at compile time into kTable, which has one slot for each
 * character from 0xC0 to 0x17F, and a static_assert stops the build if a slot stays empty.
 * readingLetters answers ASCII and table characters itself and leaves the rest to towlower.
 */
#include "core/reading_order.h"

#include <array>
#include <cwctype>

namespace tallimer {
namespace {

constexpr wchar_t kTableFirst = 0xC0;
constexpr wchar_t kTableLast = 0x17F;

// Runs of characters that share their base letters.
struct LetterRun {
    wchar_t first;
    wchar_t last;
    ReadingLetters letters;
};

// Both ends of a run are inclusive and must lie within kTableFirst and kTableLast, because
// makeTable turns them into array indexes. If two runs overlap, the later one wins silently.
constexpr LetterRun kRuns[] = {
    // Latin-1: upper case, then lower case; "×" and "÷" are no letters.
    {0xC0, 0xC5, {L'a', 0}},
    {0xC6, 0xC6, {L'a', L'e'}},
    {0xC7, 0xC7, {L'c', 0}},
    {0xC8, 0xCB, {L'e', 0}},
    {0xCC, 0xCF, {L'i', 0}},
    {0xD0, 0xD0, {L'd', 0}},
    {0xD1, 0xD1, {L'n', 0}},
    {0xD2, 0xD6, {L'o', 0}},
    {0xD7, 0xD7, {0xD7, 0}},
    {0xD8, 0xD8, {L'o', 0}},
    {0xD9, 0xDC, {L'u', 0}},
    {0xDD, 0xDD, {L'y', 0}},
    {0xDE, 0xDE, {L't', L'h'}},
    {0xDF, 0xDF, {L's', L's'}},
    {0xE0, 0xE5, {L'a', 0}},
    {0xE6, 0xE6, {L'a', L'e'}},
    {0xE7, 0xE7, {L'c', 0}},
    {0xE8, 0xEB, {L'e', 0}},
    {0xEC, 0xEF, {L'i', 0}},
    {0xF0, 0xF0, {L'd', 0}},
    {0xF1, 0xF1, {L'n', 0}},
    {0xF2, 0xF6, {L'o', 0}},
    {0xF7, 0xF7, {0xF7, 0}},
    {0xF8, 0xF8, {L'o', 0}},
    {0xF9, 0xFC, {L'u', 0}},
    {0xFD, 0xFD, {L'y', 0}},
    {0xFE, 0xFE, {L't', L'h'}},
    {0xFF, 0xFF, {L'y', 0}},
    // Latin Extended-A: upper and lower case alternate.
    {0x100, 0x105, {L'a', 0}},
    {0x106, 0x10D, {L'c', 0}},
    {0x10E, 0x111, {L'd', 0}},
    {0x112, 0x11B, {L'e', 0}},
    {0x11C, 0x123, {L'g', 0}},
    {0x124, 0x127, {L'h', 0}},
    {0x128, 0x131, {L'i', 0}},
    {0x132, 0x133, {L'i', L'j'}},
    {0x134, 0x135, {L'j', 0}},
    {0x136, 0x138, {L'k', 0}},
    {0x139, 0x142, {L'l', 0}},
    {0x143, 0x14B, {L'n', 0}},
    {0x14C, 0x151, {L'o', 0}},
    {0x152, 0x153, {L'o', L'e'}},
    {0x154, 0x159, {L'r', 0}},
    {0x15A, 0x161, {L's', 0}},
    {0x162, 0x167, {L't', 0}},
    {0x168, 0x173, {L'u', 0}},
    {0x174, 0x175, {L'w', 0}},
    {0x176, 0x178, {L'y', 0}},
    {0x179, 0x17E, {L'z', 0}},
    {0x17F, 0x17F, {L's', 0}},
};

using LetterTable = std::array<ReadingLetters, kTableLast - kTableFirst + 1>;

constexpr LetterTable makeTable() {
    LetterTable table{};
    for (const LetterRun& run : kRuns) {
        // The run 0x132 to 0x133, for example, fills slots 0x72 and 0x73 with "i" and "j".
        for (wchar_t c = run.first; c <= run.last; ++c) {
            table[static_cast<std::size_t>(c - kTableFirst)] = run.letters;
        }
    }
    return table;
}

constexpr LetterTable kTable = makeTable();

// Every character of the table has its letters.
static_assert([] {
    for (const ReadingLetters& letters : kTable) {
        if (letters.first == 0) {
            return false;
        }
    }
    return true;
}());

}  // namespace

ReadingLetters readingLetters(wchar_t c) {
    if (c >= L'A' && c <= L'Z') {
        return {static_cast<wchar_t>(c - L'A' + L'a'), 0};
    }
    // Digits, punctuation and lower-case letters stand for themselves. Characters from 0x80 to
    // 0xBF match no branch here and go on to towlower.
    if (c < 0x80) {
        return {c, 0};
    }
    if (c >= kTableFirst && c <= kTableLast) {
        return kTable[static_cast<std::size_t>(c - kTableFirst)];
    }
    // towlower follows the current C locale, so the order of characters outside the table can
    // depend on it.
    return {static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c))), 0};
}

}  // namespace tallimer
