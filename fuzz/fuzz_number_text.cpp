// Number reading: any text reads without harm, the wide and narrow readers agree, and the
// prefix taken reads to the same value under C's strtod in the "C" locale (our grammar is a
// subset of strtod's, so both must round the same digits the same way).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const tallimer::NumberPrefix narrow = tallimer::readNumberPrefix(std::string_view(text));
    const std::wstring wide(text.begin(), text.end());
    const tallimer::NumberPrefix widePrefix = tallimer::readNumberPrefix(std::wstring_view(wide));
    if (narrow.length > size || narrow.length != widePrefix.length ||
        std::memcmp(&narrow.value, &widePrefix.value, sizeof(double)) != 0) {
        __builtin_trap();
    }
    if (narrow.length == 0) {
        if (narrow.value != 0.0) {
            __builtin_trap();
        }
        return 0;
    }
    const std::string prefix = text.substr(0, narrow.length);
    char* end = nullptr;
    const double expected = std::strtod(prefix.c_str(), &end);
    const bool underflow = expected != 0.0 && narrow.outOfRange && narrow.value == 0.0;
    if (end != prefix.c_str() + prefix.size() || (expected != narrow.value && !underflow)) {
        __builtin_trap();
    }
    (void)tallimer::formatFixed(narrow.value, static_cast<int>(size % 20));
    (void)tallimer::formatExponent(narrow.value);
    return 0;
}
