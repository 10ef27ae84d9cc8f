// tlm over the user's files: the settings (--registry) and the data folder (--data).
#include "cli/tlm_data.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/cli/tlm_run.h"
#include "tests/storage/test_files.h"

namespace tallimer {
namespace {

using testing::TempFolder;
using testing::writeBytes;

using testing::TlmRun;

// SetUp writes the three data files again before each test, so a test may replace one of them. It
// makes no registry.reg: a test that needs stored settings writes its own, and the others run on
// the built-in defaults.
class TlmDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A rate is the worth of one unit in US Dollars, so a conversion multiplies by the source
        // rate and divides by the destination rate.
        writeBytes(folder / "tlm_curr.txt",
                   ";\r\nUPDATED=Jun 29, 2008\r\nUS Dollars, 1.0\r\nEuro, 1.47\r\nPound, 2.0\r\n");
        // The factor multiplies a value in the first unit, so 3 Centimeter become 300 Meter here,
        // whatever the real lengths are. Each line also yields a reverse entry that divides by the
        // factor.
        writeBytes(folder / "tlm_cust.txt",
                   "//\r\nCentimeter,100,Meter,Centimeter/Meter Conversion\r\n"
                   "Foot,0.3048,Meter\r\n");
        // The rates are percentages: Standard turns 50 into 60.
        writeBytes(folder / "vat.txt", "Standard=20\r\nReduced=5\r\nNone=1\r\n");
    }

    // Runs with --data and --registry pointing into the test folder, then args.
    TlmRun run(std::vector<std::string> args, const std::string& input = {}) {
        args.insert(args.begin(), {"--data", folder.path().string(), "--registry",
                                   (folder / "registry.reg").string()});
        // The views point into the strings of args, so they are built only after the insertion,
        // which may move those strings. args outlives the call that reads them.
        std::vector<std::string_view> views(args.begin(), args.end());
        return testing::runOnTemporaryStreams(input,
                                              [&](std::FILE* in, std::FILE* out, std::FILE* err) {
                                                  return runTlmWithData(views, in, out, err);
                                              });
    }

    TempFolder folder;
};

TEST_F(TlmDataTest, CurrencyConvertsWithTheRatesOfTheDataFolder) {
    // 100 x 1.47 / 1.0 gives 147. In pounds the same amount is 147 / 2.0 = 73.5, and -v then adds
    // the date from the UPDATED line.
    const TlmRun euro = run({"-c", "Currency", "100", "Euro", "US Dollars"});
    EXPECT_EQ(euro.status, 0) << euro.err;
    EXPECT_EQ(euro.out, "147.00000\n");
    EXPECT_EQ(run({"-v", "-c", "curr", "100", "Euro", "pound"}).out,
              "73.50000\nCurrency conversions updated Jun 29, 2008.\n");
    EXPECT_EQ(run({"--list", "Currency"}).out, "US Dollars\nEuro\nPound\n");
}

TEST_F(TlmDataTest, CustomNeedsTheSourceAndDestinationOfOneEntry) {
    EXPECT_EQ(run({"-v", "-c", "Custom", "3", "Centimeter", "Meter"}).out,
              "300.00000\nCentimeter/Meter Conversion\n");
    // "Meter" is the source of two reverse entries; TO picks the one.
    EXPECT_EQ(run({"-c", "Custom", "1", "Meter", "Foot"}).out, "3.28084\n");
    // Names as prefixes, any case; the factor is the entry's own (the reverse of x 100).
    EXPECT_EQ(run({"-c", "Custom", "2", "meter", "cent"}).out, "0.02000\n");

    // Both names must fit the same entry. Meter is a known source, so the message lists the
    // conversions that start from it.
    const TlmRun wrongPair = run({"-c", "Custom", "1", "Meter", "Inch"});
    EXPECT_EQ(wrongPair.status, 2);
    EXPECT_EQ(wrongPair.err,
              "tlm: \"Meter\" does not convert to \"Inch\" in Custom; its conversions are:\n"
              "  Meter -> Centimeter\n  Meter -> Foot\n");
    EXPECT_EQ(run({"--list", "Custom"}).out,
              "Centimeter -> Meter\nMeter -> Centimeter\nFoot -> Meter\nMeter -> Foot\n");
}

TEST_F(TlmDataTest, VatAddsASecondLineForCurrency) {
    EXPECT_EQ(run({"--vat", "Standard", "-c", "Currency", "50", "US Dollars", "US Dollars"}).out,
              "50.00000\n60.00000\n");
    // Any case when that is unambiguous; a rate reading as 1 is the "No VAT" marker.
    EXPECT_EQ(run({"--vat", "reduced", "-c", "Currency", "100", "Pound", "US Dollars"}).out,
              "200.00000\n210.00000\n");
    EXPECT_EQ(run({"--vat", "None", "-c", "Currency", "100", "Pound", "US Dollars"}).out,
              "200.00000\n200.00000\n");
    // In a batch the amount with VAT follows on the same line after a tab, which keeps one output
    // line per input line: 1 Euro is 1.47, and 1.47 x 1.2 = 1.764.
    EXPECT_EQ(
        run({"--vat", "Standard", "-c", "Currency", "-", "Euro", "US Dollars"}, "1\n10\n").out,
        "1.47000\t1.76400\n14.70000\t17.64000\n");

    // An unknown rate name is refused, and the message lists the rates of the file with their
    // percentages. A known rate is refused too when the category is not Currency.
    const TlmRun unknown = run({"--vat", "Luxury", "-c", "Currency", "1", "Euro", "Pound"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("no VAT rate named \"Luxury\""), std::string::npos);
    EXPECT_NE(unknown.err.find("  Reduced (5)\n"), std::string::npos);
    EXPECT_EQ(run({"--vat", "Standard", "-c", "Length", "1", "Miles", "Kilometers"}).status, 2);
}

TEST_F(TlmDataTest, StoredPrecisionAndGroupingAreTheDefaults) {
    writeBytes(folder / "registry.reg",
               "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Quenby\\TLM]\n"
               "\"Precision\"=dword:00000002\n\"UseCommas\"=dword:00000001\n");
    // The stored grouping works on input as well as output: "1,000" is read as one thousand, and
    // 1609.344 is shown with a comma and two decimals. The options in the next run override both
    // settings.
    EXPECT_EQ(run({"-c", "Length", "1,000", "Miles", "Kilometers"}).out, "1,609.34\n");
    EXPECT_EQ(run({"-p", "3", "--no-commas", "-c", "Length", "1", "Miles", "Kilometers"}).out,
              "1.609\n");
}

TEST_F(TlmDataTest, ReadingNeverWritesTheRegistryFile) {
    // The result does not matter here. SetUp leaves registry.reg out, so finding it afterwards
    // would mean that a plain conversion had created it.
    run({"-c", "Length", "1", "Miles", "Kilometers"});
    EXPECT_FALSE(std::filesystem::exists(folder / "registry.reg"));
}

TEST_F(TlmDataTest, BrokenCurrencyFileIsReportedWhenCurrencyIsAskedFor) {
    // "n/a" is no rate, so loading the currency file fails. The run keeps that failure until
    // Currency is converted or listed; a Length conversion over the same folder succeeds and
    // prints no warning.
    writeBytes(folder / "tlm_curr.txt", "Euro, n/a\n");
    const TlmRun broken = run({"-c", "Currency", "1", "Euro", "US Dollars"});
    EXPECT_EQ(broken.status, 2);
    EXPECT_NE(broken.err.find("currency conversions are not available (error code -1002)"),
              std::string::npos);
    EXPECT_NE(run({"--list", "curr"}).err.find("error code -1002"), std::string::npos);
    const TlmRun length = run({"-c", "Length", "1", "Miles", "Kilometers"});
    EXPECT_EQ(length.status, 0);
    EXPECT_EQ(length.err, "");
}

}  // namespace
}  // namespace tallimer
