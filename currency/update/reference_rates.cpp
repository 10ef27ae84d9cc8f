/*
 * Turns a euro reference-rate XML feed into the text of a currency file. A small tag scanner, not
 * a general XML parser, steps through the Cube elements; the recognition test and the parser each
 * run it over the body from the start. The parser copies one day's date and rates into its result,
 * and the writer then inverts each rate and lays out the rows under a fixed header. Scanned
 * attributes are views into the caller's body, so they are valid only while that body lives.
 */
#include "currency/update/reference_rates.h"

#include <charconv>
#include <cmath>

#include "core/number_text.h"
#include "core/stored_number.h"
#include "currency/currency_writer.h"
#include "currency/update/currency_names.h"
#include "storage/text_codec.h"

namespace tallimer {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view skipBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    return text;
}

// One <Cube ...> tag's attributes of interest.
struct CubeTag {
    // An attribute the tag lacks stays empty, and callers tell a dated Cube from a rate Cube by
    // which of these fields are filled.
    std::string_view time;
    std::string_view currency;
    std::string_view rate;
};

// Finds the next "<Cube" tag from position; false when there is none. position moves past it.
bool nextCube(std::string_view body, std::size_t& position, CubeTag& tag) {
    while (true) {
        const std::size_t start = body.find("<Cube", position);
        if (start == std::string_view::npos) {
            return false;
        }
        // Five is the length of the searched text. Moving position at once keeps a rejected match,
        // such as CubeX, from being found again by the next search.
        std::size_t at = start + 5;
        position = at;
        if (at < body.size() && !isBlank(body[at]) && body[at] != '/' && body[at] != '>') {
            continue;  // another element whose name begins with Cube
        }
        // Callers reuse one tag object, so the values of the previous element must not leak into
        // this one.
        tag = CubeTag{};
        // Attributes up to the tag's end: name = 'value' or "value".
        while (at < body.size() && body[at] != '>') {
            // The slash of a self-closing tag is passed over like a blank, so the loop still ends
            // at the closing angle bracket.
            if (isBlank(body[at]) || body[at] == '/') {
                ++at;
                continue;
            }
            const std::size_t nameStart = at;
            while (at < body.size() && body[at] != '=' && body[at] != '>' && !isBlank(body[at])) {
                ++at;
            }
            const std::string_view name = body.substr(nameStart, at - nameStart);
            while (at < body.size() && isBlank(body[at])) {
                ++at;
            }
            // A name without a value is dropped, and the character at hand is looked at again as
            // the next attribute or the tag's end.
            if (at >= body.size() || body[at] != '=') {
                continue;
            }
            ++at;
            while (at < body.size() && isBlank(body[at])) {
                ++at;
            }
            if (at >= body.size() || (body[at] != '\'' && body[at] != '"')) {
                continue;
            }
            const char quote = body[at++];
            // Searching for the same quote character lets a value hold the other quote or a
            // closing angle bracket without ending the tag early.
            const std::size_t close = body.find(quote, at);
            if (close == std::string_view::npos) {
                // An unclosed quote leaves no tag end to resume from, so position goes to the end
                // of the body and later calls find nothing either.
                position = body.size();
                return false;
            }
            const std::string_view value = body.substr(at, close - at);
            at = close + 1;
            if (name == "time") {
                tag.time = value;
            } else if (name == "currency") {
                tag.currency = value;
            } else if (name == "rate") {
                tag.rate = value;
            }
        }
        position = at;
        return true;
    }
}

bool isCurrencyCode(std::string_view code) {
    if (code.size() != 3) {
        return false;
    }
    for (char c : code) {
        if (c < 'A' || c > 'Z') {
            return false;
        }
    }
    return true;
}

std::optional<double> positiveNumber(std::string_view text) {
    text = skipBlanks(text);
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // Text such as 1.5x or 1e3 is read only in part under the fixed format, so end stops short and
    // the rate is refused. The isfinite test is needed because from_chars also accepts inf and
    // nan.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(value) || !(value > 0.0)) {
        return std::nullopt;
    }
    return value;
}

// "YYYY-MM-DD" as a date, or nothing.
std::optional<CalendarDate> feedDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    // A field counts only when from_chars uses all its characters: 2007-03-05 gives 2007, 3 and 5,
    // while a letter or blank inside a field fails the whole date.
    auto number = [&](std::size_t from, std::size_t length, int& out) {
        const auto [end, error] =
            std::from_chars(text.data() + from, text.data() + from + length, out);
        return error == std::errc() && end == text.data() + from + length;
    };
    CalendarDate date;
    if (!number(0, 4, date.year) || !number(5, 2, date.month) || !number(8, 2, date.day) ||
        date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31) {
        return std::nullopt;
    }
    return date;
}

}  // namespace

bool looksLikeReferenceRates(std::string_view body) {
    if (body.starts_with("\xEF\xBB\xBF")) {
        body.remove_prefix(3);
    }
    body = skipBlanks(body);
    if (!body.starts_with("<")) {
        return false;
    }
    std::size_t position = 0;
    CubeTag tag;
    while (nextCube(body, position, tag)) {
        if (!tag.currency.empty() || !tag.time.empty()) {
            return true;
        }
    }
    return false;
}

std::optional<ReferenceRates> parseReferenceRates(std::string_view body) {
    if (!looksLikeReferenceRates(body)) {
        return std::nullopt;
    }
    ReferenceRates result;
    bool dayStarted = false;
    std::size_t position = 0;
    CubeTag tag;
    while (nextCube(body, position, tag)) {
        if (!tag.time.empty()) {
            // Rates need no date before them: a feed without a time attribute still yields its
            // rates, with result.date left empty.
            if (dayStarted) {
                break;  // the next (older) day of a history feed
            }
            dayStarted = true;
            result.date = std::string(tag.time);
            continue;
        }
        // A Cube that only wraps others falls out here because its currency is empty. EUR is
        // dropped since the currency file writes Euro itself as the first row.
        if (!isCurrencyCode(tag.currency) || tag.currency == "EUR") {
            continue;
        }
        if (const std::optional<double> rate = positiveNumber(tag.rate)) {
            result.rates.push_back({std::string(tag.currency), *rate});
        }
    }
    if (result.rates.empty()) {
        return std::nullopt;
    }
    return result;
}

std::string referenceRatesToCurrencyFile(const ReferenceRates& rates) {
    std::string date;
    // A date that does not parse leaves the text after UPDATED= empty instead of failing the
    // conversion.
    if (const std::optional<CalendarDate> parsed = feedDate(rates.date)) {
        date = encodeText(formatUpdatedDate(*parsed));
    }
    std::string file =
        ";\r\n"
        ";  Currency conversions\r\n"
        ";       Baseline unit is Euro\r\n"
        ";       All values are currency/Euro\r\n"
        ";       From the European Central Bank's euro foreign exchange reference rates\r\n"
        ";\r\n"
        "; This updated date is displayed in the TLM message window\r\n"
        ";\r\n"
        "UPDATED=" +
        date +
        "\r\n;\r\n; Baseline value is always first conversion, always 1.0\r\n;\r\n"
        "Euro, 1.0\r\n;\r\n; And now the rest of the conversions\r\n;\r\n";
    // The feed gives units per euro but the file wants euros per unit, so a rate of 1.25 becomes 1
    // / 1.25 = 0.8. Rows keep the feed's order, and a code listed twice gives two rows.
    for (const ReferenceRates::Rate& rate : rates.rates) {
        // A worth the file cannot hold (1/rate too small or not finite) leaves its row out.
        const double worth = 1.0 / rate.perEuro;
        if (!isStorableValue(worth)) {
            continue;
        }
        const std::wstring_view known = currencyNameForCode(rate.code);
        const std::wstring name = known.empty() ? decodeText(rate.code) : std::wstring(known);
        file += encodeText(currencyNameForFile(name)) + ", " + storedNumberText(worth) + "\r\n";
    }
    file += "\r\n\r\n";
    return file;
}

std::optional<std::string> convertReferenceRates(std::string_view body) {
    const std::optional<ReferenceRates> rates = parseReferenceRates(body);
    if (!rates) {
        return std::nullopt;
    }
    return referenceRatesToCurrencyFile(*rates);
}

}  // namespace tallimer
