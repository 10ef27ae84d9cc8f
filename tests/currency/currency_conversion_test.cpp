/*
 * Checks currency conversion from file text to result. A currency file is read from memory into a
 * table, a rates source is built from that table, and its view goes to the conversion engine,
 * where row numbers serve as unit numbers. An amount is multiplied by the source rate and divided
 * by the target rate.
 */
#include <gtest/gtest.h>

#include "core/conversion_engine.h"
#include "currency/currency_rates_view.h"
#include "currency/currency_reader.h"

namespace tallimer {
namespace {

CurrencyTable loaded(std::string_view bytes) {
    CurrencyTable table;
    MemoryByteSource source(bytes);
    EXPECT_TRUE(readCurrencyFile(source, table).ok());
    return table;
}

TEST(CurrencyConversion, ConvertsThroughTheRatesOfTheLoadedTable) {
    const CurrencyTable table =
        loaded("UPDATED=Jun 29, 2008\nUS Dollars, 1.0\nEuro, 1.5\nPound, 2.0\n");
    const CurrencyRatesSource rates(table);
    const ConversionData data{{}, rates.view()};

    const ConversionOutput euroToDollars =
        ConversionEngine::convertValue(category::kCurrency, 1, 0, 100.0, data);
    ASSERT_TRUE(euroToDollars.hasOutput);
    EXPECT_EQ(euroToDollars.value, 150.0);
    // Multiplication first: 100 x 1.5 / 2.0.
    EXPECT_EQ(ConversionEngine::convertValue(category::kCurrency, 1, 2, 100.0, data).value, 75.0);
    EXPECT_EQ(ConversionEngine::currencyNote(data.currency.updatedText),
              L"Currency conversions updated Jun 29, 2008.");
    // The table has rows 0 to 2, so a target of 3 gives no output.
    EXPECT_FALSE(ConversionEngine::convertValue(category::kCurrency, 0, 3, 1.0, data).hasOutput);
    EXPECT_EQ(ConversionEngine::addVat(50.0, 20.0), 60.0);
}

TEST(CurrencyConversion, NothingConvertsWhileCurrencyIsNotLoaded) {
    const CurrencyTable table = loaded("US Dollars, 1.0\nEuro, 1.5\n");
    const CurrencyRatesSource rates(table);
    // Both rows exist here; only the false passed to the view prevents the conversion.
    const ConversionData data{{}, rates.view(false)};
    EXPECT_FALSE(ConversionEngine::convertValue(category::kCurrency, 0, 1, 1.0, data).hasOutput);
}

TEST(CurrencyConversion, RatesFollowTheTableAfterARefresh) {
    CurrencyTable table = loaded("US Dollars, 1.0\nEuro, 1.5\n");
    CurrencyRatesSource rates(table);
    table.setRate(1, 3.0);
    table.appendRow(L"Yen", 0.01);
    // The source was built before the edits, so it is refreshed from the table before the new
    // rates are used.
    rates.refresh(table);
    const ConversionData data{{}, rates.view()};
    EXPECT_EQ(ConversionEngine::convertValue(category::kCurrency, 1, 0, 2.0, data).value, 6.0);
    EXPECT_EQ(ConversionEngine::convertValue(category::kCurrency, 0, 2, 1.0, data).value, 100.0);
    EXPECT_EQ(table.rowCapacity(), 3);
    EXPECT_TRUE(table.removeRow(0));
    // Two rows are left after the removal, so index 2 no longer exists.
    EXPECT_FALSE(table.removeRow(2));
}

}  // namespace
}  // namespace tallimer
