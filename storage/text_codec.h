#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tallimer {

// The data files are 8-bit text. We write UTF-8; on reading, every byte that does not start a
// valid UTF-8 sequence is taken as Windows-1252, so files made on older systems still read.

// Bytes of a file to wide text: valid UTF-8 sequences become their code points, every other
// byte its Windows-1252 character (the five bytes 1252 leaves undefined map to U+0081 etc.).
std::wstring decodeText(std::string_view bytes);

// Appends the decoded form of bytes to out (saves an allocation on hot paths).
void appendDecodedText(std::string_view bytes, std::wstring& out);

// Decodes bytes into out, which must have room for bytes.size() characters (never more
// characters than bytes); returns how many were written. For callers with their own storage.
std::size_t decodeTextInto(std::string_view bytes, wchar_t* out);

// Wide text to UTF-8. Values that are no Unicode scalar (surrogates, beyond U+10FFFF) are
// written as U+FFFD, so the output is always valid UTF-8.
std::string encodeText(std::wstring_view text);

// The Windows-1252 character of one byte (bytes below 0x80 are ASCII).
wchar_t windows1252Char(unsigned char byte);

}  // namespace tallimer
