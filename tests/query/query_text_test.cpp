// The pieces under the engine that read outside text: tokens, currency names, and the escaping
// of names before they reach a terminal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "query/currency_codes.h"
#include "query/display_text.h"
#include "query/query_tokens.h"

namespace tallimer {
namespace {

// Flattens a token list into one string, so a case can compare all of it at once: N(...) is a
// number, W(...) a word, S a separator. When the tokenizer reports an error, the tokens gathered
// so far are dropped and the error text alone is returned.
std::string describe(const QueryTokens& tokens) {
    std::string out;
    for (const QueryToken& token : tokens.tokens) {
        switch (token.kind) {
            case QueryTokenKind::number:
                // std::to_string writes six decimals and substr keeps the first six characters, so
                // 10 shows as "10.000", 1500 as "1500.0" and -4 as "-4.000". The sign and the
                // point take up places too. Shorter text such as "inf" passes through whole.
                out += "N(" + std::to_string(token.value).substr(0, 6) + ")";
                break;
            case QueryTokenKind::word:
                out += "W(" + token.text + ")";
                break;
            case QueryTokenKind::separator:
                out += "S";
                break;
            case QueryTokenKind::comma:
                out += ",";
                break;
            case QueryTokenKind::semicolon:
                out += ";";
                break;
        }
    }
    return tokens.error.empty() ? out : "error: " + tokens.error;
}

// Tokenizes the text as a single input word. The empty third argument means that no callback names
// units with blanks in them, so text with blanks is split.
QueryTokens tokens(std::string_view text, bool commas = false) {
    const std::string_view words[] = {text};
    return tokenizeQuery(words, commas, {});
}

TEST(QueryTokens, NumbersUnitsAndSeparators) {
    struct Case {
        const char* text;
        bool commas;
        const char* tokens;
    };
    // The cases sit on borders between tokens. In "5em" the e starts a word because no digits
    // follow it, while "1.5e3" is one number. "3/8" becomes 0.375 as a number of its own, next to
    // the 1 before it. "1,234.5" is one number with commas on, but 1, a comma and 234.5 with
    // commas off. An exponent too large for a double gives infinity, whereas a zero denominator is
    // an error.
    const Case cases[] = {
        {"10km->mi", false, "N(10.000)W(km)SW(mi)"},
        {"1.5e3 m = ft", false, "N(1500.0)W(m)SW(ft)"},
        {"5em", false, "N(5.0000)W(em)"},
        {"5'3\" cm", false, "N(5.0000)W(')N(3.0000)W(\")W(cm)"},
        {"printer's point", false, "W(printer's)W(point)"},
        {"1 3/8 in", false, "N(1.0000)N(0.3750)W(in)"},
        {"l/100km", false, "W(l/100km)"},
        {"\u22124 C TO F", false, "N(-4.000)W(C)SW(F)"},
        {"1,234.5 ft;in, yd", true, "N(1234.5)W(ft);W(in),W(yd)"},
        {"1,234.5 ft", false, "N(1.0000),N(234.50)W(ft)"},
        {"1e999 m", false, "N(inf)W(m)"},
        {"3/0 in", false, "error: \"3/0\" divides by zero"},
        {"-.5 into", false, "N(-0.500)S"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(describe(tokens(c.text, c.commas)), c.tokens) << c.text;
    }
}

TEST(QueryTokens, AWordWithBlanksStaysWholeWhenItNamesAUnit) {
    const std::string_view words[] = {"2", "Cups in jar", "to g"};
    const QueryTokens split =
        tokenizeQuery(words, false, [](std::string_view text) { return text == "Cups in jar"; });
    EXPECT_EQ(describe(split), "N(2.0000)W(Cups in jar)SW(g)");
    // The word field is the index of the input word, not of the token: "to g" yields both the
    // separator and W(g), so token 3 still reports word 2.
    EXPECT_EQ(split.tokens[1].word, 1);
    EXPECT_EQ(split.tokens[3].word, 2);
}

TEST(CurrencyCodes, FileNamesPluralOrNotFindTheirCode) {
    // Irregular plurals such as Koruny, Kroner and Reais must find their code too. "Dollars" and
    // "Pounds" alone give an empty code, though "Pound Sterling" and "Yen" are enough by
    // themselves.
    const std::pair<const char*, const char*> cases[] = {
        {"US Dollars", "USD"},
        {"US Dollar", "USD"},
        {"Euro", "EUR"},
        {"Euros", "EUR"},
        {"British Pounds", "GBP"},
        {"Pound Sterling", "GBP"},
        {"Japanese Yen", "JPY"},
        {"Yen", "JPY"},
        {"Czech Koruny", "CZK"},
        {"Danish Kroner", "DKK"},
        {"Swedish Kronor", "SEK"},
        {"Icelandic Kronur", "ISK"},
        {"Brazilian Reais", "BRL"},
        {"Swiss Francs", "CHF"},
        {"Israeli New Shekels", "ILS"},
        {"South Korean Won", "KRW"},
        {"Chinese Yuan", "CNY"},
        {"UAE Dirhams", "AED"},
        {"Dollars", ""},
        {"Pounds", ""},
        {"", ""},
    };
    for (const auto& [name, code] : cases) {
        EXPECT_EQ(currencyCodeOfName(name), code) << name;
    }
    // Normalizing lowers the case, trims and joins blanks, drops the punctuation and turns the
    // plural into the singular.
    EXPECT_EQ(normalizeCurrencyName("  Czech   Koruny!"), "czech koruna");
}

TEST(CurrencyCodes, TypedCodesAndSymbols) {
    struct Case {
        const char* typed;
        std::vector<std::string_view> codes;
        bool defaultFirst;
    };
    // Codes ignore case, but the symbol "kr" does not: "KR" finds nothing. "kr" stands for four
    // currencies, and defaultFirst is false there, so the first code must not be taken as the
    // default.
    const Case cases[] = {
        {"usd", {"USD"}, true},   {"EUR", {"EUR"}, true},
        {"$", {"USD"}, true},     {"€", {"EUR"}, true},
        {"£", {"GBP"}, true},     {"¥", {"JPY"}, true},
        {"CN¥", {"CNY"}, true},   {"kr", {"SEK", "NOK", "DKK", "ISK"}, false},
        {"euros", {"EUR"}, true}, {"xyz", {}, false},
        {"KR", {}, false},
    };
    for (const Case& c : cases) {
        const TypedCurrency typed = typedCurrencyCodes(c.typed);
        EXPECT_EQ(typed.codes, c.codes) << c.typed;
        EXPECT_EQ(typed.defaultFirst, c.defaultFirst) << c.typed;
    }
    const std::vector<std::string> rows = {"US Dollars", "Euro", "US Dollars", "Danish Kroner"};
    const CurrencyRowIndex index(rows);
    const std::string_view codes[] = {"SEK", "DKK", "USD"};
    // The result follows the order of the codes asked for, not that of the rows. SEK has no row
    // and is skipped, DKK gives row 3, and USD gives row 0, the first of its two rows.
    EXPECT_EQ(index.rowsWithCodes(codes), (std::vector<int>{3, 0}));
    EXPECT_EQ(index.rowWithName("us dollar"), 0);
    EXPECT_EQ(index.rowWithName("yen"), -1);
}

TEST(DisplayText, ControlCharactersAndBrokenBytesAreEscaped) {
    // A valid two-byte C1 control is shown as one escape of its code point, so c2 85 becomes \x85,
    // while broken or overlong sequences are escaped byte by byte. U+00A0, just past the C1 range,
    // stays as it is.
    const std::pair<std::string, std::string> cases[] = {
        {"Ctl\x01\x1b[31mRed", "Ctl\\x01\\x1b[31mRed"},
        {"tab\there\nnew", "tab\\x09here\\x0anew"},
        {"del\x7f", "del\\x7f"},
        {"c1 \xc2\x85 \xc2\x9b end", "c1 \\x85 \\x9b end"},  // U+0085, U+009B
        {"ok \xc2\xa0 \xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80",
         "ok \xc2\xa0 \xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"},
        {"stray \x9b and cut \xe2\x82", "stray \\x9b and cut \\xe2\\x82"},
        {"overlong \xc0\xaf", "overlong \\xc0\\xaf"},
    };
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(escapeControls(text), escaped);
    }
    EXPECT_EQ(quotedName("Ctl\x1b"), "\"Ctl\\x1b\"");
}

}  // namespace
}  // namespace tallimer
