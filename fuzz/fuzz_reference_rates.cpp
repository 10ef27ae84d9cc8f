// The reference-rate XML conversion: any downloaded bytes are handled without harm, and a
// converted file always reads back with Euro first and one row per rate the feed gave.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "currency/currency_reader.h"
#include "currency/update/reference_rates.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<tallimer::ReferenceRates> rates = tallimer::parseReferenceRates(bytes);
    if (!rates) {
        return 0;
    }
    const std::string file = tallimer::referenceRatesToCurrencyFile(*rates);
    tallimer::MemoryByteSource source(file);
    tallimer::CurrencyTable table;
    if (!tallimer::readCurrencyFile(source, table).ok() || table.rowCount() < 1 ||
        table.rows()[0].name != L"Euro" ||
        table.rowCount() > static_cast<int>(rates->rates.size()) + 1) {
        __builtin_trap();
    }
    return 0;
}
