// The name=value list reader: any bytes load without harm, the entries are exactly the lines
// that qualify, the arrays keep a free slot, and sorting keeps every entry in reading order.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/reading_order.h"
#include "lists/name_value_list.h"
#include "storage/byte_source.h"

namespace {

int qualifyingLines(std::string_view bytes) {
    int count = 0;
    std::string line;
    auto finish = [&] {
        if (!line.empty() && line[0] != ';' && line.find('=') != std::string::npos) {
            ++count;
        }
        line.clear();
    };
    for (char c : bytes) {
        if (c == '\n') {
            finish();
        } else if (c != '\r') {
            line.push_back(c);
        }
    }
    finish();
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tallimer::MemoryByteSource source(bytes);
    tallimer::NameValueList list;
    (void)list.loadFrom(source);
    if (list.count() != qualifyingLines(bytes) || list.count() >= list.capacity()) {
        __builtin_trap();
    }
    list.sortByName(size % 2 == 0);
    for (int i = 1; i < list.count(); ++i) {
        const auto previous = tallimer::nameSortKey(*list.nameAt(i - 1));
        const auto current = tallimer::nameSortKey(*list.nameAt(i));
        if (size % 2 == 0 ? tallimer::readsBefore(current, previous)
                          : tallimer::readsBefore(previous, current)) {
            __builtin_trap();
        }
    }
    if (list.count() > 0) {
        (void)list.valueOf(*list.nameAt(list.count() - 1));
        list.removeAt(0);
    }
    return 0;
}
