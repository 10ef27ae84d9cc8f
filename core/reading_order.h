#pragma once

#include <cstddef>
#include <string_view>

namespace tallimer {

// A character as lists are sorted for reading: its lower-case base letter, one or two of them
// ("Å" and "å" are "a", "ß" is "ss", "Æ" is "ae"). The table covers Latin-1 and Latin
// Extended-A; any other character is its lower case (second is 0 when there is one letter).
struct ReadingLetters {
    wchar_t first;
    wchar_t second;
};
ReadingLetters readingLetters(wchar_t c);

// Orders names as people read them: case and accents ignored first ("Côte d'Ivoire" before
// "Croatia", "écu" among the E's), then the exact characters, so the order never depends on
// which of two equal-looking names came first. Works on any text with size() and operator[]
// (a wide string, or a list's packed item text). Negative, zero or positive like compare().
template <typename A, typename B>
int compareForReading(const A& a, const B& b) {
    std::size_t i = 0;
    std::size_t j = 0;
    wchar_t pendingA = 0;  // the second letter of a character read as two
    wchar_t pendingB = 0;
    const auto next = [](const auto& text, std::size_t& index, wchar_t& pending) -> wchar_t {
        if (pending != 0) {
            const wchar_t letter = pending;
            pending = 0;
            return letter;
        }
        const ReadingLetters letters = readingLetters(text[index++]);
        pending = letters.second;
        return letters.first;
    };
    while ((i < a.size() || pendingA != 0) && (j < b.size() || pendingB != 0)) {
        const wchar_t ca = next(a, i, pendingA);
        const wchar_t cb = next(b, j, pendingB);
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
    }
    const bool aLeft = i < a.size() || pendingA != 0;
    const bool bLeft = j < b.size() || pendingB != 0;
    if (aLeft != bLeft) {
        return aLeft ? 1 : -1;
    }
    // Equal for reading: the exact characters decide.
    for (std::size_t k = 0; k < a.size() && k < b.size(); ++k) {
        if (a[k] != b[k]) {
            return a[k] < b[k] ? -1 : 1;
        }
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

template <typename A, typename B>
bool readsBefore(const A& a, const B& b) {
    return compareForReading(a, b) < 0;
}

}  // namespace tallimer
