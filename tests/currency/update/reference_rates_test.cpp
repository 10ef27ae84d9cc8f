/*
 * Runs small feeds of euro rates through the converter and reads the result back with the
 * program's own currency reader, so that the written text is checked by the code that has to load
 * it. Text goes from convertReferenceRates through a MemoryByteSource into a CurrencyTable, whose
 * rows are compared with the inverse of the quoted rates. The history test stops at the parsed
 * rates, and the last test sends the feed through a loopback server and a whole update.
 */
#include <gtest/gtest.h>

#include "currency/currency_reader.h"
#include "currency/update/currency_names.h"
#include "currency/update/reference_rates.h"
#include "storage/byte_source.h"
#include "update_fixture.h"

namespace tallimer::testing {
namespace {

// The daily feed's form, shortened.
constexpr std::string_view kDailyFeed = R"(<?xml version="1.0" encoding="UTF-8"?>
<gesmes:Envelope xmlns:gesmes="http://www.gesmes.org/xml/2002-08-01" xmlns="http://www.ecb.int/vocabulary/2002-08-01/eurofxref">
	<gesmes:subject>Reference rates</gesmes:subject>
	<gesmes:Sender>
		<gesmes:name>European Central Bank</gesmes:name>
	</gesmes:Sender>
	<Cube>
		<Cube time='2024-03-05'>
			<Cube currency='USD' rate='1.0850'/>
			<Cube currency='JPY' rate='162.50'/>
			<Cube currency="GBP" rate="0.8550" />
			<Cube currency='XQZ' rate='4'/>
			<Cube currency='usd' rate='1'/>
			<Cube currency='CHF' rate='n/a'/>
			<Cube currency='SEK' rate='-3'/>
		</Cube>
	</Cube>
</gesmes:Envelope>
)";

// The feed says how many units one euro buys, while the table holds what one unit is worth in
// euros: JPY 162.50 becomes 1 / 162.5, about 0.00615. Of the seven entries, the lower-case code,
// the rate that is no number and the negative one are left out, so four rows follow the Euro row.
TEST(ReferenceRatesTest, EuroFirstThenEveryCurrencyAtItsInverseRate) {
    const std::optional<std::string> file = convertReferenceRates(kDailyFeed);
    ASSERT_TRUE(file.has_value());
    CurrencyTable table;
    MemoryByteSource source(*file);
    ASSERT_TRUE(readCurrencyFile(source, table).ok());
    ASSERT_EQ(table.rowCount(), 5);
    EXPECT_EQ(table.rows()[0].name, L"Euro");
    EXPECT_DOUBLE_EQ(table.rows()[0].rate, 1.0);
    EXPECT_EQ(table.rows()[1].name, L"US Dollar");
    EXPECT_NEAR(table.rows()[1].rate, 1 / 1.085, 1e-12);
    EXPECT_EQ(table.rows()[2].name, L"Yen");
    EXPECT_NEAR(table.rows()[2].rate, 1 / 162.5, 1e-12);
    EXPECT_EQ(table.rows()[3].name, L"Pound Sterling");
    EXPECT_EQ(table.rows()[4].name, L"XQZ");  // unknown code: named by its code
    EXPECT_EQ(table.updatedText(), L"Mar 05 2024");
    // The first line feed sits right after the first carriage return, so the first line ends in CR
    // LF.
    EXPECT_EQ(file->find("\n"), file->find("\r\n") + 1);
}

TEST(ReferenceRatesTest, EveryRateWrittenReadsBackAsAFiniteRateAboveZero) {
    // 1e-316 euros a unit (written out, as the feed writes numbers) would be worth 1e316: no
    // text holds that, so the currency is left out rather than written as "inf". 1e20 units a
    // euro is worth 1e-20, which twelve decimals would write as 0 and the reader would drop.
    const std::string tiny = "0." + std::string(315, '0') + "1";
    // The text in tiny is 10^-316, which a double still holds as a value above zero; only its
    // inverse overflows. A check of the quoted rate alone would therefore let it pass.
    const std::string feed =
        "<Cube><Cube time='2024-03-05'><Cube currency='USD' rate='1.085'/>"
        "<Cube currency='JPY' rate='" +
        tiny +
        "'/>"
        "<Cube currency='VES' rate='100000000000000000000'/>"
        "<Cube currency='GBP' rate='0.855'/></Cube></Cube>";
    const std::optional<std::string> file = convertReferenceRates(feed);
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->find("inf"), std::string::npos);
    EXPECT_EQ(file->find("Yen"), std::string::npos);
    CurrencyTable table;
    MemoryByteSource source(*file);
    ASSERT_TRUE(readCurrencyFile(source, table).ok());
    ASSERT_EQ(table.rowCount(), 4);  // Euro, US Dollar, Bolívar Soberano, Pound Sterling
    EXPECT_EQ(table.rows()[1].rate, 1.0 / 1.085);  // every rate read back exactly
    EXPECT_DOUBLE_EQ(table.rows()[2].rate, 1e-20);
    EXPECT_EQ(table.rows()[3].name, L"Pound Sterling");
}

TEST(ReferenceRatesTest, HistoryFeedGivesItsNewestDayOnly) {
    const std::string feed =
        "<gesmes:Envelope><Cube><Cube time=\"2024-03-05\"><Cube currency=\"USD\" rate=\"2\"/>"
        "</Cube><Cube time=\"2024-03-04\"><Cube currency=\"USD\" rate=\"4\"/>"
        "<Cube currency=\"JPY\" rate=\"100\"/></Cube></Cube></gesmes:Envelope>";
    // The newest day stands first. USD has to be 2, not the older 4, and JPY, quoted only on the
    // older day, must not be merged in.
    const std::optional<ReferenceRates> rates = parseReferenceRates(feed);
    ASSERT_TRUE(rates.has_value());
    EXPECT_EQ(rates->date, "2024-03-05");
    ASSERT_EQ(rates->rates.size(), 1u);
    EXPECT_EQ(rates->rates[0].perEuro, 2.0);
}

TEST(ReferenceRatesTest, OtherBodiesAreLeftToTheReader) {
    // An empty result tells the caller that the body is not a feed to convert. The cut-off entry
    // matters because its readable part, 1.1, must not pass for a whole rate.
    for (std::string_view body :
         {std::string_view("US Dollars, 1.0\nEuro, 1.1\n"), std::string_view("<html>404</html>"),
          std::string_view("<Cube time='2024-01-01'></Cube>"),  // no rate at all
          std::string_view("<Cube currency='USD' rate='1.1"),   // cut off
          std::string_view("")}) {
        EXPECT_FALSE(convertReferenceRates(body).has_value()) << body;
    }
    EXPECT_TRUE(looksLikeReferenceRates("\xEF\xBB\xBF  <Cube currency='USD' rate='1'/>"));
}

TEST(ReferenceRatesTest, NamesTableCoversIsoCodes) {
    EXPECT_EQ(currencyNameForCode("CHF"), L"Swiss Franc");
    EXPECT_EQ(currencyNameForCode("EUR"), L"Euro");
    EXPECT_TRUE(currencyNameForCode("ZZZ").empty());
    const auto names = currencyCodeNames();
    for (std::size_t i = 1; i < names.size(); ++i) {
        // Strictly less also rules out a code listed twice.
        EXPECT_LT(names[i - 1].code, names[i].code);  // sorted: the lookup relies on it
    }
}

// GoogleTest wants one fixture class per suite name, so the download test gets its own; the tests
// above then need no server or folder.
class ReferenceRatesDownloadTest : public UpdateFixture {};

TEST_F(ReferenceRatesDownloadTest, FeedFromTheServerIsConvertedAndInstalled) {
    server.serve("/eurofxref-daily.xml",
                 {CannedResponse::Kind::Normal, 200, std::string(kDailyFeed), ""});
    // SetUp pointed the request at the plain text file, so the address has to be replaced before
    // the update runs.
    request.url = server.url("/eurofxref-daily.xml");
    ASSERT_EQ(runUpdate().code, 0);
    ASSERT_EQ(table.rowCount(), 5);
    EXPECT_EQ(table.rows()[0].name, L"Euro");
    EXPECT_NEAR(table.rows()[1].rate, 1 / 1.085, 1e-12);
    EXPECT_FALSE(std::filesystem::exists(folder / "tlm_curr.tmp"));
    EXPECT_NE(readBytes(folder / "tlm_curr.txt").find("Euro, 1.0\r\n"), std::string::npos);
}

}  // namespace
}  // namespace tallimer::testing
