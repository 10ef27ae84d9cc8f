/*
 * Decides which entries of an open list stay while the user types. Names and typed text are both
 * cut into lower-case words, and a name stays when its words cover the typed ones.
 * unitsMatchingFilter adds the units that the whole typed text names in another way, by alias or
 * currency code, and merges both sets of indices.
 */
#include "query/unit_filter.h"

#include <algorithm>

#include "query/alias_index.h"
#include "query/currency_codes.h"

namespace tallimer {
namespace {

// Letters and digits, and every byte of a non-ASCII character ("°", "é").
bool isWordByte(char c) {
    // A plain char may be signed, and a byte such as 0xC3 would then be negative and fail the test
    // against 0x80.
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x80 || (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') ||
           (byte >= 'A' && byte <= 'Z');
}

// The words of text, folded to lower case.
std::vector<std::string> filterWords(std::string_view text) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && !isWordByte(text[i])) {
            ++i;
        }
        const std::size_t start = i;
        while (i < text.size() && isWordByte(text[i])) {
            ++i;
        }
        // Separators at the end of the text leave start at its end, with no word to add: "Pints
        // (US)" gives "pints" and "us".
        if (i > start) {
            words.push_back(foldCase(text.substr(start, i - start)));
        }
    }
    return words;
}

bool beginsAWordOf(const std::vector<std::string>& nameWords, std::string_view typedWord) {
    return std::any_of(nameWords.begin(), nameWords.end(),
                       [&](const std::string& word) { return word.starts_with(typedWord); });
}

bool nameKeeps(std::string_view name, const std::vector<std::string>& typedWords) {
    const std::vector<std::string> nameWords = filterWords(name);
    // With no typed words this is true, so every name stays. Typed words are checked one by one
    // without using up name words, so "p pi" keeps "Pints" although both begin the same word.
    return std::all_of(typedWords.begin(), typedWords.end(),
                       [&](const std::string& typed) { return beginsAWordOf(nameWords, typed); });
}

// The typed text as the alias table is written: no blanks at the ends, one between words.
std::string collapseBlanks(std::string_view text) {
    std::string collapsed;
    bool blank = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t') {
            // The blank is only noted here and written before the next character, which drops
            // blanks at the end; at the start collapsed is still empty and nothing is noted. So "
            // sq   ft " becomes "sq ft".
            blank = !collapsed.empty();
            continue;
        }
        if (blank) {
            collapsed += ' ';
            blank = false;
        }
        collapsed += c;
    }
    return collapsed;
}

// Custom takes neither branch and gets an empty result, so its list is filtered by words alone.
std::vector<int> unitsNamedBy(CategoryId category, std::span<const std::string> unitNames,
                              const std::string& typed) {
    std::vector<int> units;
    if (isBuiltInCategory(category)) {
        std::vector<AliasReading> readings;
        findAliases(typed, foldCase(typed), readings);
        for (const AliasReading& reading : readings) {
            if (reading.category == category) {
                units.push_back(reading.index);
            }
        }
    } else if (category == category::kCurrency) {
        const TypedCurrency currency = typedCurrencyCodes(typed);
        units = CurrencyRowIndex(unitNames).rowsWithCodes(currency.codes);
    }
    return units;
}

}  // namespace

std::vector<int> namesMatchingFilter(std::span<const std::string> names, std::string_view typed) {
    const std::vector<std::string> typedWords = filterWords(typed);
    std::vector<int> kept;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (nameKeeps(names[i], typedWords)) {
            kept.push_back(static_cast<int>(i));
        }
    }
    return kept;
}

std::vector<int> unitsMatchingFilter(CategoryId category, std::span<const std::string> unitNames,
                                     std::string_view typed) {
    const std::string collapsed = collapseBlanks(typed);
    std::vector<int> named;
    if (!collapsed.empty()) {
        const int count = static_cast<int>(unitNames.size());
        for (const int unit : unitsNamedBy(category, unitNames, collapsed)) {
            // The indices come from tables kept apart from unitNames, so one outside the list
            // shown is dropped.
            if (unit >= 0 && unit < count) {
                named.push_back(unit);
            }
        }
    }
    // A symbol without words ("'", "\"") keeps only its units, not every entry.
    if (!named.empty() && filterWords(typed).empty()) {
        return named;
    }
    std::vector<int> kept = namesMatchingFilter(unitNames, typed);
    // A unit can be found by both its name and its alias, so the joined list is sorted and repeats
    // are removed: 2, 5 and then 5, 1 become 1, 2, 5. std::unique drops only neighbours, so the
    // sort must come first.
    kept.insert(kept.end(), named.begin(), named.end());
    std::sort(kept.begin(), kept.end());
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    return kept;
}

}  // namespace tallimer
