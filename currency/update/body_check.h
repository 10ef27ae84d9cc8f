#pragma once

#include <string_view>

namespace tallimer {

// Whether a Content-Type header names a web page (text/html or application/xhtml+xml, any
// case, parameters ignored).
bool isWebPageType(std::string_view contentType);

// Whether a body is a web page by its first tag: "<!DOCTYPE" or "<html" (any case) after an
// optional UTF-8 byte-order mark and blanks.
bool startsLikeWebPage(std::string_view body);

// Whether bytes are text as the data files are read (UTF-8, else Windows-1252): no NUL or
// other control character besides tab, line feed and carriage return, no DEL, and none of
// U+0080..U+009F (which also covers the five bytes Windows-1252 leaves undefined).
bool isCurrencyText(std::string_view bytes);

}  // namespace tallimer
