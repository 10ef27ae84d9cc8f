/*
 * Maps what a user types or a rates table holds to ISO currency codes, and codes or names back to
 * table rows. Names on both sides of a comparison pass through the same reduction (lower case,
 * single blanks, singular words), so a change to it applies to the tables and the look-ups
 * together. Typed text is tried as a symbol, then as a three-letter code, then as a name, and the
 * first kind that fits ends the search. The sorted name list is built once and shared by later
 * look-ups.
 */
#include "query/currency_codes.h"

#include <algorithm>
#include <array>

#include "currency/update/currency_names.h"
#include "storage/text_codec.h"

namespace tallimer {
namespace {

// The tables below hold their texts in place, not by pointer: tlm links them, and the
// loader then has nothing to relocate in them at its start.
struct CurrencyWord {
    char plural[8];
    char singular[8];
};

// Plurals that dropping an "s" does not undo.
constexpr std::array<CurrencyWord, 7> kIrregularPlurals = {{
    {"reais", "real"},
    {"kroner", "krone"},
    {"kronor", "krona"},
    {"kronur", "krona"},
    {"koruny", "koruna"},
    {"lei", "leu"},
    {"leva", "lev"},
}};

// Expects a word already in lower case, as the irregular plurals are compared byte for byte. Words
// of three letters or fewer keep their final "s", and one ending in "ss" is left whole.
std::string singular(std::string word) {
    for (const CurrencyWord& irregular : kIrregularPlurals) {
        if (word == irregular.plural) {
            return irregular.singular;
        }
    }
    // "dollars", "francs", "pesos"; not "swiss".
    if (word.size() > 3 && word.back() == 's' && word[word.size() - 2] != 's') {
        word.pop_back();
    }
    return word;
}

// The English names files use beside the ISO ones.
struct CodeNames {
    char code[4];
    char names[80];  // '|' between them
};

constexpr std::array<CodeNames, 21> kCommonNames = {{
    {"AUD", "Aussie Dollar"},
    {"CNY", "Chinese Yuan|Renminbi|Chinese Renminbi|Yuan"},
    {"CZK", "Czech Crown"},
    {"DKK", "Danish Crown"},
    {"GBP", "British Pound|Sterling|UK Pound"},
    {"HUF", "Hungarian Forint"},
    {"IDR", "Indonesian Rupiah"},
    {"ILS", "Israeli New Shekel|Israeli Shekel|New Shekel|Shekel|Israeli New Sheqel"},
    {"ISK", "Icelandic Krona|Icelandic Crown"},
    {"JPY", "Japanese Yen"},
    {"KRW", "South Korean Won|Korean Won"},
    {"NOK", "Norwegian Crown"},
    {"PLN", "Polish Zloty"},
    {"RUB", "Russian Rouble|Rouble"},
    {"SAR", "Saudi Riyal"},
    {"SEK", "Swedish Crown"},
    {"THB", "Thai Baht"},
    {"TWD", "Taiwan Dollar|Taiwanese Dollar"},
    {"USD", "American Dollar|United States Dollar"},
    {"VND", "Vietnamese Dong"},
    {"ZAR", "South African Rand"},
}};

// Symbols, written as typed (their case matters): the first code is the plain reading where
// defaultFirst, else every code is a candidate.
struct CurrencySymbol {
    char symbol[8];
    // The longest list, four codes with three bars, takes 15 characters and the closing null fills
    // the array, so a fifth code needs a larger size.
    char codes[16];  // '|' between them
    bool defaultFirst;
};

constexpr std::array<CurrencySymbol, 24> kSymbols = {{
    {"$", "USD", true},   {"US$", "USD", true}, {"€", "EUR", true},
    {"£", "GBP", true},   {"¥", "JPY", true},   {"C$", "CAD", true},
    {"CA$", "CAD", true}, {"A$", "AUD", true},  {"AU$", "AUD", true},
    {"NZ$", "NZD", true}, {"HK$", "HKD", true}, {"S$", "SGD", true},
    {"R$", "BRL", true},  {"CN¥", "CNY", true}, {"元", "CNY", true},
    {"₹", "INR", true},   {"₩", "KRW", true},   {"₽", "RUB", true},
    {"₺", "TRY", true},   {"₪", "ILS", true},   {"₱", "PHP", true},
    {"zł", "PLN", true},  {"₫", "VND", true},   {"kr", "SEK|NOK|DKK|ISK", false},
}};

struct NamedCode {
    std::string name;  // reduced
    std::string_view code;
};

// Splits the list at the bars and adds one entry for each piece: "Russian Rouble|Rouble" gives
// "russian rouble" and "rouble", both with the same code. The code is kept as a view, so its text
// must outlive the list.
void addNames(std::vector<NamedCode>& names, std::string_view list, std::string_view code) {
    while (!list.empty()) {
        const std::size_t bar = list.find('|');
        names.push_back({normalizeCurrencyName(list.substr(0, bar)), code});
        list = bar == std::string_view::npos ? std::string_view() : list.substr(bar + 1);
    }
}

// Every ISO name and common name, reduced and sorted once, on first use.
const std::vector<NamedCode>& namedCodes() {
    static const std::vector<NamedCode> names = [] {
        std::vector<NamedCode> all;
        for (const CurrencyCodeName& entry : currencyCodeNames()) {
            all.push_back({normalizeCurrencyName(encodeText(entry.name)), entry.code});
        }
        for (const CodeNames& entry : kCommonNames) {
            addNames(all, entry.names, entry.code);
        }
        // Stable, so where two entries reduce to the same name the one added first stays in front,
        // and the binary search finds that one. ISO names were added first and so win over common
        // names.
        std::stable_sort(all.begin(), all.end(),
                         [](const NamedCode& a, const NamedCode& b) { return a.name < b.name; });
        return all;
    }();
    return names;
}

std::string_view codeOfReducedName(std::string_view reduced) {
    const std::vector<NamedCode>& names = namedCodes();
    const auto found = std::lower_bound(
        names.begin(), names.end(), reduced,
        [](const NamedCode& entry, std::string_view key) { return entry.name < key; });
    return found != names.end() && found->name == reduced ? found->code : std::string_view();
}

// Bytes from 0x80 up count as part of a word, which keeps UTF-8 letters such as the "ł" in "złoty"
// from splitting it. The parameter is unsigned because a signed char would never reach 0x80.
bool isWordByte(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c >= 0x80;
}

}  // namespace

// Everything that is not a word byte only separates words, so "U.S. Dollars" becomes "u s dollar"
// and a lone "$" becomes an empty string. Only ASCII letters are lowered; accented letters keep
// their case.
std::string normalizeCurrencyName(std::string_view name) {
    std::string out;
    std::size_t i = 0;
    while (i < name.size()) {
        if (!isWordByte(static_cast<unsigned char>(name[i]))) {
            ++i;
            continue;
        }
        std::string word;
        for (; i < name.size() && isWordByte(static_cast<unsigned char>(name[i])); ++i) {
            const char c = name[i];
            word += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        }
        if (!out.empty()) {
            out += ' ';
        }
        out += singular(std::move(word));
    }
    return out;
}

std::string_view currencyCodeOfName(std::string_view name) {
    return codeOfReducedName(normalizeCurrencyName(name));
}

TypedCurrency typedCurrencyCodes(std::string_view typed) {
    return typedCurrencyCodes(typed, normalizeCurrencyName(typed));
}

// reduced must be the reduction of the same typed text. Both are needed: symbols would vanish in
// the reduction, while names are found only in reduced form. No match at all leaves codes empty.
TypedCurrency typedCurrencyCodes(std::string_view typed, std::string_view reduced) {
    TypedCurrency result;
    for (const CurrencySymbol& symbol : kSymbols) {
        if (std::string_view(symbol.symbol) == typed) {
            std::string_view rest = symbol.codes;
            while (!rest.empty()) {
                const std::size_t bar = rest.find('|');
                result.codes.push_back(rest.substr(0, bar));
                rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
            }
            result.defaultFirst = symbol.defaultFirst;
            return result;
        }
    }
    // Counts bytes, not characters. Three bytes that turn out to be no code go on to the name
    // look-up, so short names still work.
    if (typed.size() == 3) {
        std::string code(typed);
        for (char& c : code) {
            c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        }
        // The binary search relies on the table being in ascending order of code.
        const auto names = currencyCodeNames();
        const auto found = std::lower_bound(
            names.begin(), names.end(), code,
            [](const CurrencyCodeName& entry, const std::string& key) { return entry.code < key; });
        if (found != names.end() && found->code == code) {
            // The table's own text is stored, not the local string, since the result holds views
            // that must stay valid after the return.
            result.codes.push_back(found->code);
            result.defaultFirst = true;
            return result;
        }
    }
    const std::string_view code = codeOfReducedName(reduced);
    if (!code.empty()) {
        result.codes.push_back(code);
        result.defaultFirst = true;
    }
    return result;
}

// Fills both vectors in step, so position i in each belongs to row i. A row whose name is not
// known gets an empty code, which keeps the positions aligned.
CurrencyRowIndex::CurrencyRowIndex(std::span<const std::string> rowNames) {
    names_.reserve(rowNames.size());
    codes_.reserve(rowNames.size());
    for (const std::string& name : rowNames) {
        names_.push_back(normalizeCurrencyName(name));
        codes_.push_back(codeOfReducedName(names_.back()));
    }
}

std::vector<int> CurrencyRowIndex::rowsWithCodes(std::span<const std::string_view> codes) const {
    std::vector<int> rows;
    for (const std::string_view code : codes) {
        // Takes the first row when several share a code. An empty code would match the first row
        // of unknown name, so the codes passed in should be real ones.
        const auto found = std::find(codes_.begin(), codes_.end(), code);
        if (found != codes_.end()) {
            rows.push_back(static_cast<int>(found - codes_.begin()));
        }
    }
    return rows;
}

int CurrencyRowIndex::rowWithName(std::string_view typed) const {
    return rowWithReducedName(normalizeCurrencyName(typed));
}

int CurrencyRowIndex::rowWithReducedName(std::string_view reduced) const {
    // A row name without letters or digits also reduces to nothing, and without this check a typed
    // symbol such as "$" would match it.
    if (reduced.empty()) {
        return -1;
    }
    const auto found = std::find(names_.begin(), names_.end(), reduced);
    return found == names_.end() ? -1 : static_cast<int>(found - names_.begin());
}

}  // namespace tallimer
