// The custom file reader: any bytes read without harm, and every conversion comes with its
// exact reverse.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "custom/custom_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tallimer::MemoryByteSource source(bytes);
    tallimer::CustomTable table;
    (void)tallimer::readCustomFile(source, table);
    if (table.count() % 2 != 0 || table.count() > table.capacity()) {
        __builtin_trap();
    }
    for (int i = 0; i + 1 < table.count(); i += 2) {
        const tallimer::CustomEntry forward = *table.entryAt(i);
        const tallimer::CustomEntry reverse = *table.entryAt(i + 1);
        if (reverse.sourceUnit != forward.destinationUnit ||
            reverse.destinationUnit != forward.sourceUnit || reverse.comment != forward.comment ||
            reverse.factor != 1.0 / forward.factor) {
            __builtin_trap();
        }
    }
    return 0;
}
