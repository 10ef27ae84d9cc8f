#pragma once

#include <string>
#include <string_view>

namespace tallimer {

// Why a typed conversion cannot be stored in the custom file so that it reads back as typed.
// The file has no escaping: "," separates the fields, ";" and line ends separate lines, a line
// starting with "//" is a comment; the reader skips a unit name with a control character; each
// text field holds at most 79 characters and a record line at most 255 bytes.
enum class CustomTextProblem {
    None,
    CommaInUnit,       // a unit name holds ","
    LineBreak,         // any text holds ";", CR or LF
    ControlCharacter,  // a unit name holds another character below U+0020 or U+007F..U+009F
    CommentMarker,     // the source unit starts with "//"
    FieldTooLong,      // a unit name or the note is longer than 79 characters
    RecordTooLong,     // the whole record line would be longer than 255 bytes
};

inline constexpr std::size_t kCustomFieldChars = 79;
inline constexpr std::size_t kCustomRecordBytes = 255;

CustomTextProblem checkCustomConversion(std::wstring_view sourceUnit, double factor,
                                        std::wstring_view destinationUnit,
                                        std::wstring_view comment);

// The editor's refusal ("TLM" caption) for a problem other than None.
std::wstring customTextProblemText(CustomTextProblem problem);

}  // namespace tallimer
