/*
 * Turns the comma-separated lists and the packed last-conversion number of the settings into
 * arrays and structs, and back into their stored form. Both list parsers go through readNumbers,
 * which hands each piece to readInteger, and both accept a text only when it gives exactly 18
 * numbers. They differ on a bad list: parseTabOrder falls back to the built-in order, while
 * parsePickList leaves zeros and raises wrongCount so that its caller can react. No state is kept
 * between calls.
 */
#include "settings/settings_lists.h"

#include <climits>
#include <vector>

namespace tallimer {
namespace {

// One piece of a list as C's wcstol would read it in base 10: blanks, sign, digits; anything
// else reads as 0. Values beyond int saturate.
int readInteger(std::wstring_view piece) {
    std::size_t i = 0;
    while (i < piece.size() && (piece[i] == L' ' || piece[i] == L'\t' || piece[i] == L'\n' ||
                                piece[i] == L'\r' || piece[i] == L'\v' || piece[i] == L'\f')) {
        ++i;
    }
    bool negative = false;
    if (i < piece.size() && (piece[i] == L'+' || piece[i] == L'-')) {
        negative = piece[i] == L'-';
        ++i;
    }
    long long value = 0;
    for (; i < piece.size() && piece[i] >= L'0' && piece[i] <= L'9'; ++i) {
        // The guard keeps the sum inside long long: the last step taken starts at no more than
        // 2147483647 and so ends near 21 billion. Later digits are passed over, since the value is
        // already beyond int.
        if (value <= INT_MAX) {
            value = value * 10 + (piece[i] - L'0');
        }
    }
    if (negative) {
        value = -value;
    }
    if (value > INT_MAX) {
        return INT_MAX;
    }
    if (value < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

// Splits at every comma; the count is capped just past 18, which is all any caller needs.
std::vector<int> readNumbers(std::wstring_view text) {
    std::vector<int> numbers;
    std::size_t start = 0;
    while (numbers.size() <= kCategoryCount) {
        const std::size_t comma = text.find(L',', start);
        // Without a further comma the count is npos less start, which substr cuts to the rest of
        // the text. A trailing comma leaves an empty piece that reads as 0, so "3,4," gives 3, 4,
        // 0.
        numbers.push_back(readInteger(text.substr(start, comma - start)));
        if (comma == std::wstring_view::npos) {
            break;
        }
        start = comma + 1;
    }
    return numbers;
}

}  // namespace

CategoryList builtInTabOrder() {
    CategoryList order{};
    for (int i = 0; i < kCategoryCount; ++i) {
        order[static_cast<std::size_t>(i)] = i;
    }
    return order;
}

CategoryList parseTabOrder(std::wstring_view text) {
    if (text.empty()) {
        return builtInTabOrder();
    }
    const std::vector<int> numbers = readNumbers(text);
    if (numbers.size() != kCategoryCount) {
        return builtInTabOrder();
    }
    // Every category exactly once: a list with a duplicate would show one tab twice and hide
    // another, even when its sum happens to be right.
    std::array<bool, kCategoryCount> seen{};
    CategoryList order{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const int id = numbers[i];
        // The range tests must come first: they keep a bad id from indexing seen.
        if (id < 0 || id >= kCategoryCount || seen[static_cast<std::size_t>(id)]) {
            return builtInTabOrder();
        }
        seen[static_cast<std::size_t>(id)] = true;
        order[i] = id;
    }
    return order;
}

PickList parsePickList(std::wstring_view text) {
    PickList result;
    // An empty text is no error: wrongCount stays false, so startupStateFrom keeps the last
    // conversion.
    if (text.empty()) {
        return result;
    }
    const std::vector<int> numbers = readNumbers(text);
    if (numbers.size() != kCategoryCount) {
        result.wrongCount = true;
        return result;
    }
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // No range is checked here; startupStateFrom raises negative picks to 0.
        result.indices[i] = numbers[i];
    }
    return result;
}

std::wstring formatCategoryList(const CategoryList& numbers) {
    std::wstring text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) {
            text += L',';
        }
        text += std::to_wstring(numbers[i]);
    }
    return text;
}

std::uint32_t packLastTab(CategoryId category, int sourceIndex, int targetIndex) {
    if (category < 0 || category > kNoCategory) {
        category = kNoCategory;
    }
    if (category == kNoCategory) {
        sourceIndex = 0;
        targetIndex = 0;
    }
    auto byte = [](int index) {
        return (index >= 0 && index <= 255) ? static_cast<std::uint32_t>(index) : 0u;
    };
    // Category 3 with indices 2 and 7 gives 3 * 65536 + 2 * 256 + 7 = 197127.
    return (static_cast<std::uint32_t>(category) << 16) | (byte(sourceIndex) << 8) |
           byte(targetIndex);
}

LastConversion unpackLastTab(std::uint32_t lastTab) {
    LastConversion last;
    last.category = static_cast<CategoryId>((lastTab >> 16) & 0xFF);
    if (last.category > kNoCategory) {
        last.category = kNoCategory;
    }
    last.sourceIndex = static_cast<int>((lastTab >> 8) & 0xFF);
    last.targetIndex = static_cast<int>(lastTab & 0xFF);
    return last;
}

}  // namespace tallimer
