// The currency file reader: any bytes read without harm, and the result code always agrees
// with what the table holds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "currency/currency_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tallimer::MemoryByteSource source(bytes);
    tallimer::CurrencyTable table;
    const int result = tallimer::readCurrencyFile(source, table).code;
    const bool consistent = (result == 0) == (table.rowCount() > 0) &&
                            (result == 0 || result == tallimer::kResultNoRows ||
                             result == tallimer::kResultOnlyBadRates) &&
                            table.rowCount() <= table.rowCapacity() &&
                            table.updatedText().size() <= 255;
    if (!consistent) {
        __builtin_trap();
    }
    for (const tallimer::CurrencyRow& row : table.rows()) {
        if (!(row.rate > 0.0)) {
            __builtin_trap();
        }
    }
    return 0;
}
