/*
 * Checks the conversion between stored bytes and wide text. Decoding takes valid UTF-8 sequences
 * as such and reads a byte that belongs to none as Windows-1252, so both kinds may occur in one
 * text; encoding writes UTF-8.
 */
#include "storage/text_codec.h"

#include <gtest/gtest.h>

namespace tallimer {
namespace {

struct DecodeCase {
    const char* label;
    std::string_view bytes;
    std::wstring expected;
};

TEST(TextCodec, DecodesUtf8AndFallsBackToWindows1252ByteByByte) {
    // The fallback moves on by one byte. ED A0 80 would be a surrogate, which UTF-8 forbids, so
    // its bytes become U+00ED, U+00A0 and U+20AC. The case with the zero byte gives its length, as
    // a bare literal would end at the zero.
    const DecodeCase cases[] = {
        {"ascii", "Euro, 1.47", L"Euro, 1.47"},
        {"two-byte utf-8", "Caf\xC3\xA9", L"Caf\u00E9"},
        {"three-byte utf-8", "\xE2\x82\xAC 5", L"\u20AC 5"},
        {"four-byte utf-8", "\xF0\x9F\x98\x80", L"\U0001F600"},
        {"latin-1 byte", "Caf\xE9", L"Caf\u00E9"},
        {"1252 euro byte", "\x80 5", L"\u20AC 5"},
        {"1252 quotes", "\x93q\x94", L"\u201Cq\u201D"},
        {"undefined 1252 byte", "\x81", L"\u0081"},
        {"overlong slash", "\xC0\xAF", L"\u00C0\u00AF"},
        {"encoded surrogate", "\xED\xA0\x80", L"\u00ED\u00A0\u20AC"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", L"\u00F4\u0090\u20AC\u20AC"},
        {"truncated at end", "a\xE2\x82", L"a\u00E2\u201A"},
        {"broken by ascii",
         "\xE2"
         "A\xAC",
         L"\u00E2A\u00AC"},
        {"zero byte kept", std::string_view("a\0b", 3), std::wstring(L"a\0b", 3)},
    };
    for (const DecodeCase& c : cases) {
        EXPECT_EQ(decodeText(c.bytes), c.expected) << c.label;
    }
}

TEST(TextCodec, EncodesUtf8AndRoundTrips) {
    const std::wstring text = L"US Dollars \u00E9\u20AC\U0001F600";
    const std::string bytes = encodeText(text);
    EXPECT_EQ(bytes, "US Dollars \xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(decodeText(bytes), text);
}

TEST(TextCodec, NonScalarValuesEncodeAsReplacementCharacter) {
    const std::wstring text = {L'a', static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0x110000),
                               static_cast<wchar_t>(-1)};
    // EF BF BD is U+FFFD in UTF-8, once for each of the three values that are no valid character.
    EXPECT_EQ(encodeText(text), "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(TextCodec, DecodedWindows1252TextIsRewrittenAsUtf8) {
    // A file from the device (1252) is saved back as UTF-8 and then reads the same.
    const std::wstring text = decodeText("Pfund \xA3 \x80");
    // A3 grows to C2 A3 and 80 to E2 82 AC, so the bytes change while the text does not.
    EXPECT_EQ(decodeText(encodeText(text)), text);
}

}  // namespace
}  // namespace tallimer
