/*
 * Turns what a desktop search hands over into one bounded query line. Both entry points append
 * through appendWords, which collapses blanks and stops at the limit, then pass the text to
 * finished, which drops a split character and trims the end.
 */
#include "search/search_terms.h"

#include "core/control_characters.h"

namespace tallimer {
namespace {

// Appends text with runs of blanks and control characters as one blank, keeping the whole
// within kMaxSearchQueryBytes.
void appendWords(std::string& query, std::string_view text) {
    for (const char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (isControlByte(byte) || byte == ' ') {
            if (!query.empty() && query.back() != ' ') {
                query += ' ';
            }
        } else {
            query += c;
        }
        if (query.size() >= kMaxSearchQueryBytes) {
            return;
        }
    }
}

std::string finished(std::string query) {
    // The joining blank can be byte 512, after which appendWords still adds one byte before it
    // checks: 513.
    if (query.size() > kMaxSearchQueryBytes) {
        query.resize(kMaxSearchQueryBytes);
    }
    if (query.size() == kMaxSearchQueryBytes) {
        // Cut short: never in the middle of a character.
        std::size_t lead = query.size();
        // Walks back over continuation bytes (10xxxxxx) to the last lead byte. If a three-byte
        // character starts at offset 510, only two of its bytes fit: 512 - 510 = 2 is less than 3,
        // so the text shrinks to 510.
        while (lead > 0 && (static_cast<unsigned char>(query[lead - 1]) & 0xC0) == 0x80) {
            --lead;
        }
        if (lead > 0) {
            --lead;
            const unsigned char first = static_cast<unsigned char>(query[lead]);
            const std::size_t length = first >= 0xF0   ? 4
                                       : first >= 0xE0 ? 3
                                       : first >= 0xC0 ? 2
                                                       : 1;
            if (query.size() - lead < length) {
                query.resize(lead);
            }
        }
    }
    // Runs after the cut, which can leave a blank at the end.
    while (!query.empty() && query.back() == ' ') {
        query.pop_back();
    }
    return query;
}

}  // namespace

std::string queryFromTerms(std::span<const std::string> terms) {
    std::string query;
    for (const std::string& term : terms) {
        if (query.size() >= kMaxSearchQueryBytes) {
            break;
        }
        if (!query.empty() && query.back() != ' ') {
            query += ' ';
        }
        appendWords(query, term);
    }
    return finished(std::move(query));
}

std::string queryFromLine(std::string_view line) {
    std::string query;
    appendWords(query, line);
    return finished(std::move(query));
}

}  // namespace tallimer
