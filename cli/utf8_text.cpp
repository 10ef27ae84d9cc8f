/*
 * Passes wide text to the storage layer's encoder, so both share one conversion.
 */
#include "cli/utf8_text.h"

#include "storage/text_codec.h"

namespace tallimer {

std::string toUtf8(std::wstring_view text) {
    return encodeText(text);
}

}  // namespace tallimer
