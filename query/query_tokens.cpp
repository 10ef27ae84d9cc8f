/*
 * Splits a query into one flat list of tokens by scanning from left to right. tokenizeQuery passes
 * each word to one shared Tokenizer unless keepWhole claims the word as a unit name, and both add
 * to the same QueryTokens, so the tokens keep the typed order. At each place run chooses the token
 * by what starts there, and a flag keeps a second number from starting right behind a first. A
 * division by zero sets the error text, which ends both the scan and the walk over the words.
 */
#include "query/query_tokens.h"

#include <cmath>

#include "core/number_text.h"

namespace tallimer {
namespace {

constexpr std::string_view kMinusSign = "\u2212";    // −, as typed by some keyboards
constexpr std::string_view kArrow = "\u2192";        // →
constexpr std::string_view kPrime = "\u2032";        // ′ feet
constexpr std::string_view kDoublePrime = "\u2033";  // ″ inches

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The length of a prime, double prime or quote mark at text[at], 0 when none is there.
std::size_t primeLength(std::string_view text, std::size_t at) {
    if (text[at] == '\'' || text[at] == '"') {
        return 1;
    }
    const std::string_view rest = text.substr(at);
    // Both marks take three bytes in UTF-8, so the size of one serves for either.
    return rest.starts_with(kPrime) || rest.starts_with(kDoublePrime) ? kPrime.size() : 0;
}

// The length of a separator mark (=, ->, →) at text[at], 0 when none is there.
std::size_t separatorMarkLength(std::string_view text, std::size_t at) {
    const std::string_view rest = text.substr(at);
    if (rest.starts_with('=')) {
        return 1;
    }
    if (rest.starts_with("->")) {
        return 2;
    }
    return rest.starts_with(kArrow) ? kArrow.size() : 0;
}

// Digits, prime marks and a lone hyphen do not end a word, which keeps m2, printer's and ft-lb in
// one piece.
bool endsWord(std::string_view text, std::size_t at) {
    const char c = text[at];
    return isBlank(c) || c == ',' || c == ';' || separatorMarkLength(text, at) > 0;
}

class Tokenizer {
  public:
    Tokenizer(bool useCommas, QueryTokens& out) : useCommas_(useCommas), out_(out) {}

    void run(std::string_view text, int word) {
        text_ = text;
        word_ = word;
        // Matters right after a number: in 10-5 the -5 becomes a word, not a second number.
        bool numberMayStart = true;
        for (pos_ = 0; pos_ < text_.size() && out_.error.empty();) {
            const char c = text_[pos_];
            if (isBlank(c)) {
                ++pos_;
                numberMayStart = true;
            } else if (c == ',' || c == ';') {
                push(c == ',' ? QueryTokenKind::comma : QueryTokenKind::semicolon, 1);
                numberMayStart = true;
            } else if (const std::size_t mark = separatorMarkLength(text_, pos_); mark > 0) {
                push(QueryTokenKind::separator, mark);
                numberMayStart = true;
            } else if (numberMayStart && numberStartsHere()) {
                readNumber();
                numberMayStart = false;
            } else if (const std::size_t prime = primeLength(text_, pos_); prime > 0) {
                // Tried before readWord, which does not stop at a mark and would take '3" as one
                // word.
                push(QueryTokenKind::word, prime);  // 5'3": each mark a unit of its own
                numberMayStart = true;
            } else {
                // Always moves on by at least one byte, because blanks, commas, semicolons and
                // separator marks were handled above.
                readWord();
                numberMayStart = false;
            }
        }
    }

  private:
    void push(QueryTokenKind kind, std::size_t length) {
        QueryToken token;
        token.kind = kind;
        token.text = std::string(text_.substr(pos_, length));
        token.word = word_;
        out_.tokens.push_back(std::move(token));
        pos_ += length;
    }

    // A sign (or none) and then a digit, or a point and a digit.
    bool numberStartsHere() const {
        // Only looks ahead; pos_ stays put, so a sign without a number behind it can still be read
        // as a word.
        std::size_t at = pos_;
        if (text_[at] == '+' || text_[at] == '-') {
            ++at;
        } else if (text_.substr(at).starts_with(kMinusSign)) {
            at += kMinusSign.size();
        }
        if (at < text_.size() && text_[at] == '.') {
            ++at;
        }
        return at < text_.size() && isDigit(text_[at]);
    }

    // Builds two texts: with grouping on, -1,234.5e3 reaches the reader as -1234.5e3, while the
    // token keeps what was typed.
    void readNumber() {
        const std::size_t start = pos_;
        std::string plain;  // the number as the reader takes it: no grouping, ASCII sign
        if (text_[pos_] == '+' || text_[pos_] == '-') {
            plain += text_[pos_++];
        } else if (text_.substr(pos_).starts_with(kMinusSign)) {
            plain += '-';
            pos_ += kMinusSign.size();
        }
        bool whole = true;
        readDigits(plain, useCommas_);
        if (pos_ < text_.size() && text_[pos_] == '.') {
            whole = false;
            plain += text_[pos_++];
            readDigits(plain, false);
        }
        if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
            std::size_t at = pos_ + 1;
            if (at < text_.size() && (text_[at] == '+' || text_[at] == '-')) {
                ++at;
            }
            // Without a digit behind it the e is left alone, so 10eV gives the number 10 and the
            // word eV.
            if (at < text_.size() && isDigit(text_[at])) {
                whole = false;
                plain += text_.substr(pos_, at - pos_);
                pos_ = at;
                readDigits(plain, false);
            }
        }
        QueryToken token;
        token.kind = QueryTokenKind::number;
        token.value = readNumberPrefix(std::string_view(plain)).value;
        token.wholeNumber = whole;
        token.word = word_;
        // Only a whole numerator makes a fraction: -3/8 gives -0.375, but in 1.5/2 the /2 is left
        // for a word.
        if (whole && pos_ + 1 < text_.size() && text_[pos_] == '/' && isDigit(text_[pos_ + 1])) {
            ++pos_;
            std::string denominator;
            readDigits(denominator, false);
            const double below = readNumberPrefix(std::string_view(denominator)).value;
            token.fraction = true;
            token.wholeNumber = false;
            token.value /= below;
            // Tests the value, so 3/00 is caught like 3/0. The token is still added below; the
            // error then stops further reading.
            if (below == 0.0) {
                out_.error =
                    "\"" + std::string(text_.substr(start, pos_ - start)) + "\" divides by zero";
            }
        }
        token.text = std::string(text_.substr(start, pos_ - start));
        out_.tokens.push_back(std::move(token));
    }

    // With grouping on, a comma is dropped only between two digits. The group length is not
    // checked: 1,234 gives 1234 and 1,2 gives 12.
    void readDigits(std::string& into, bool grouping) {
        while (pos_ < text_.size()) {
            if (isDigit(text_[pos_])) {
                into += text_[pos_++];
            } else if (grouping && text_[pos_] == ',' && pos_ + 1 < text_.size() &&
                       isDigit(text_[pos_ + 1]) && !into.empty() && isDigit(into.back())) {
                ++pos_;
            } else {
                break;
            }
        }
    }

    void readWord() {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && !endsWord(text_, pos_)) {
            ++pos_;
        }
        const std::string_view text = text_.substr(start, pos_ - start);
        QueryToken token;
        // The whole word is compared, so tonne is not mistaken for "to".
        token.kind = isSeparatorWord(text) ? QueryTokenKind::separator : QueryTokenKind::word;
        token.text = std::string(text);
        token.word = word_;
        out_.tokens.push_back(std::move(token));
    }

    static bool isSeparatorWord(std::string_view text) {
        std::string folded;
        for (const char c : text) {
            // Folds ASCII capitals only; the bytes of other letters pass unchanged.
            folded += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        }
        return folded == "to" || folded == "as" || folded == "into";
    }

    bool useCommas_;
    QueryTokens& out_;
    std::string_view text_;
    int word_ = 0;
    std::size_t pos_ = 0;
};

bool holdsBreaks(std::string_view word) {
    for (const char c : word) {
        if (isBlank(c) || c == ',' || c == ';') {
            return true;
        }
    }
    return false;
}

}  // namespace

QueryTokens tokenizeQuery(std::span<const std::string_view> words, bool useCommas,
                          const std::function<bool(std::string_view)>& keepWhole) {
    QueryTokens out;
    Tokenizer tokenizer(useCommas, out);
    for (std::size_t i = 0; i < words.size() && out.error.empty(); ++i) {
        const std::string_view word = words[i];
        // Words without breaks skip the question, and an empty keepWhole is allowed: such words
        // are then split.
        if (holdsBreaks(word) && keepWhole && keepWhole(word)) {
            QueryToken token;
            // The kind keeps its default, word.
            token.text = std::string(word);
            token.word = static_cast<int>(i);
            out.tokens.push_back(std::move(token));
            continue;
        }
        tokenizer.run(word, static_cast<int>(i));
    }
    return out;
}

}  // namespace tallimer
