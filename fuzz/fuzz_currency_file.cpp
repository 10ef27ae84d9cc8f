// The currency file reader: any bytes read without harm, the result code always agrees with
// what the table holds, and the table written back reads back the same (every rate exact).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/stored_number.h"
#include "currency/currency_reader.h"
#include "currency/currency_writer.h"
#include "fuzz/scratch_folder.h"
#include "storage/text_codec.h"

namespace {

// Writes the table and reads it again: the same rows, the first as the baseline at 1.0, each
// rate exactly as it was. (A table with a row line longer than the reader takes is left out.)
void expectTheSameTableWrittenBack(const tallimer::CurrencyTable& table) {
    for (const tallimer::CurrencyRow& row : table.rows()) {
        const std::size_t lineBytes =
            tallimer::encodeText(row.name).size() + 2 + tallimer::storedNumberText(row.rate).size();
        if (lineBytes > 1023) {
            return;
        }
    }
    if (tallimer::fuzz::scratchFolder().empty() ||
        !tallimer::writeCurrencyFile(tallimer::fuzz::scratchFolder() / tallimer::kCurrencyFileName,
                                     table, {2024, 3, 5})) {
        return;
    }
    tallimer::CurrencyTable reread;
    if (!tallimer::loadCurrencyFile(tallimer::fuzz::scratchFolder(), reread) ||
        reread.rowCount() != table.rowCount()) {
        __builtin_trap();
    }
    for (int i = 0; i < table.rowCount(); ++i) {
        const tallimer::CurrencyRow& row = *table.rowAt(i);
        const tallimer::CurrencyRow& back = *reread.rowAt(i);
        if (back.name != row.name || back.rate != (i == 0 ? 1.0 : row.rate)) {
            __builtin_trap();
        }
    }
}

}  // namespace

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
    if (result == 0) {
        expectTheSameTableWrittenBack(table);
    }
    return 0;
}
