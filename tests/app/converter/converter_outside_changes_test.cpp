// The converter screen reads a data file again when another program changes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/ids.h"
#include "tests/app/app_fixture.h"
#include "tests/app/editors/editor_test_helpers.h"

namespace tallimer::app::testing {
namespace {

namespace res = resources;
using platform::Dialog;
using platform::MemoryPlatform;
using Words = std::vector<std::wstring>;

// Pound comes in before Euro, so a pick kept by position would land on another currency.
constexpr std::string_view kInstalledRates =
    "UPDATED=Feb 03 2021\r\nUS Dollars, 1.0\r\nPound, 2.0\r\nEuro, 1.5\r\nYen, 0.02\r\n";

// On Currency with 2 Euro in Yen, from the small currency file (Euro 1.25, Yen 0.01).
void convertEurosToYen(MemoryPlatform&, Dialog& d) {
    // The category goes first, since it fills the two unit lists. The parameters are those of a
    // step, so runSteps() can take this function as it is, and another step can call it.
    chooseCategory(d, kCurrencyTab);
    pick(d, res::kSourcePicker, L"Euro");
    pick(d, res::kTargetPicker, L"Yen");
    ASSERT_TRUE(d.userType(res::kValueBox, L"2"));
    // 2 * 1.25 / 0.01 = 250, with the two decimals that the fixture sets as the precision.
    EXPECT_EQ(d.text(res::kResult), L"250.00");
}

// Gives each test the small currency file and a precision of two decimals. This is done in the
// constructor because both must be there before the app starts.
class OutsideChangesTest : public AppTest {
  protected:
    OutsideChangesTest() {
        setNumber(L"Precision", 2);
        writeCurrencyFile();
    }
};

TEST_F(OutsideChangesTest, RatesAnotherProgramInstalledAreUsedAndTheChosenCurrenciesStay) {
    runSteps({
        convertEurosToYen,
        [this](MemoryPlatform&, Dialog&) {
            // The file is replaced in a step of its own and the effect checked in the next one,
            // which leaves the app a turn in between to notice the change.
            replaceDataFromOutside("tlm_curr.txt", kInstalledRates);
        },
        [](MemoryPlatform& p, Dialog& d) {
            EXPECT_EQ(itemsOf(d, res::kSourcePicker),
                      (Words{L"US Dollars", L"Pound", L"Euro", L"Yen"}));
            // Compared by name: Euro stood at position 1 and now stands at 2, behind Pound. A kept
            // position would show Pound here.
            EXPECT_EQ(d.itemText(res::kSourcePicker, d.selection(res::kSourcePicker)), L"Euro");
            EXPECT_EQ(d.itemText(res::kTargetPicker, d.selection(res::kTargetPicker)), L"Yen");
            EXPECT_EQ(d.text(res::kValueBox), L"2");
            // 2 * 1.5 / 0.02 = 150. The value was not typed again, so the conversion must have
            // been refreshed along with the rates.
            EXPECT_EQ(d.text(res::kResult), L"150.00");
            EXPECT_EQ(d.text(res::kPortraitNote), L"Currency conversions updated Feb 03 2021.");
            // The new rates are taken up without a message to the user.
            EXPECT_TRUE(p.takeNewMessages().empty());
        },
    });
}

TEST_F(OutsideChangesTest, AFileThatCannotBeReadLeavesTheRatesInHandUntilAGoodOneComes) {
    runSteps({
        convertEurosToYen,
        // Half written: no line of rates yet.
        [this](MemoryPlatform&, Dialog&) { replaceDataFromOutside("tlm_curr.txt", "UPDAT"); },
        [](MemoryPlatform& p, Dialog& d) {
            // Typing makes the screen convert afresh, which shows that the old rates still work
            // and not just that the old result was left standing: 4 * 1.25 / 0.01 = 500.
            ASSERT_TRUE(d.userType(res::kValueBox, L"4"));
            EXPECT_EQ(d.text(res::kResult), L"500.00");
            EXPECT_EQ(itemsOf(d, res::kSourcePicker), (Words{L"US Dollars", L"Euro", L"Yen"}));
            EXPECT_TRUE(p.takeNewMessages().empty());
        },
        [this](MemoryPlatform&, Dialog&) {
            // A failed read must not stop the screen from looking again. With the good file the 4
            // Euro become 4 * 1.5 / 0.02 = 300.
            replaceDataFromOutside("tlm_curr.txt", kInstalledRates);
        },
        [](MemoryPlatform&, Dialog& d) { EXPECT_EQ(d.text(res::kResult), L"300.00"); },
    });
}

TEST_F(OutsideChangesTest, NothingIsReadUnderAnOpenEditorButRightAfterItCloses) {
    runSteps({
        convertEurosToYen,
        [](MemoryPlatform&, Dialog& d) { d.userCommand(res::kCmdEditCurrency); },
        [this](MemoryPlatform&, Dialog&) {
            // The converter lies under the editor at this point. Reading the file now would change
            // the rates beneath the user's editing.
            replaceDataFromOutside("tlm_curr.txt", kInstalledRates);
        },
        [](MemoryPlatform&, Dialog& d) {
            ASSERT_EQ(d.templateId(), res::kDlgCurrencyEditor);
            // Pound is missing, so the editor still works with the old rates. It lists the names
            // in alphabetical order, unlike the converter, which keeps the order of the file.
            EXPECT_EQ(itemsOf(d, res::kEditorSourcePicker),
                      (Words{L"Euro", L"US Dollars", L"Yen"}));
            d.userCommand(res::kCmdOk);  // nothing changed: closes without reading the file
        },
        [](MemoryPlatform&, Dialog& d) {
            ASSERT_EQ(d.templateId(), res::kDlgConverter);
            // Pound is there now, so the change made under the editor was put off and not lost.
            EXPECT_EQ(itemsOf(d, res::kSourcePicker),
                      (Words{L"US Dollars", L"Pound", L"Euro", L"Yen"}));
            EXPECT_EQ(d.text(res::kResult), L"150.00");
        },
    });
}

TEST_F(OutsideChangesTest, ConversionsAnotherProgramSavedAreShownWithTheChosenOneKept) {
    writeCustomFile();  // Centimeter -> Meter, A -> B (factor 2)
    runSteps({
        [](MemoryPlatform&, Dialog& d) {
            chooseCategory(d, kCustomTab);
            pick(d, res::kSourcePicker, L"A");
            ASSERT_TRUE(d.userType(res::kValueBox, L"3"));
            EXPECT_EQ(d.text(res::kResult), L"6.00");
        },
        [this](MemoryPlatform&, Dialog&) {
            // The factor from A to B changes from 2 to 4, and another pair replaces the first one.
            replaceDataFromOutside("tlm_cust.txt", "Inch,2.54,Centimeter\r\nA,4,B\r\n");
        },
        [](MemoryPlatform&, Dialog& d) {
            EXPECT_EQ(itemsOf(d, res::kSourcePicker), (Words{L"Inch", L"Centimeter", L"A", L"B"}));
            // Each pair gives two entries, its source and its target, so A as the source of the
            // second pair is at position 2.
            EXPECT_EQ(d.selection(res::kSourcePicker), 2);
            EXPECT_EQ(d.text(res::kCustomTarget), L"B");
            // The 3 typed before the change, with the new factor: 3 * 4 = 12.
            EXPECT_EQ(d.text(res::kResult), L"12.00");
        },
    });
}

TEST_F(OutsideChangesTest, VatRatesAnotherProgramSavedApplyToTheChosenName) {
    writeData("vat.txt", "Standard=17.5\r\n");
    runSteps({
        [](MemoryPlatform& p, Dialog& d) {
            convertEurosToYen(p, d);
            pick(d, res::kVatPicker, L"Standard");
            // 250 Yen plus 17.5 percent: 250 * 1.175 = 293.75.
            EXPECT_EQ(d.text(res::kVatResult), L"293.75");
        },
        [this](MemoryPlatform&, Dialog&) {
            replaceDataFromOutside("vat.txt", "Reduced=5\r\nStandard=20\r\n");
        },
        [](MemoryPlatform&, Dialog& d) {
            EXPECT_EQ(itemsOf(d, res::kVatPicker), (Words{L"No VAT", L"Reduced", L"Standard"}));
            // Position 0 is the built-in "No VAT", and Reduced comes in before Standard, which
            // moves from 1 to 2. Kept by position, the pick would be Reduced and the line would
            // show 262.50.
            EXPECT_EQ(d.selection(res::kVatPicker), 2);
            EXPECT_EQ(d.text(res::kVatResult), L"300.00");
        },
    });
}

}  // namespace
}  // namespace tallimer::app::testing
