/*
 * Drives the area and country code dialog through user-like selections and checks what its four
 * pickers and its place line show. The fixture writes the two data files first, because the
 * dialog's lists come from them, and inAreaCodes then scripts three steps: open from the
 * converter, run the test's body, close and check the converter is back. A test that needs other
 * data rewrites the files before calling inAreaCodes. Codes stay in file order while places and
 * countries are sorted, so the same index means different entries on the two sides.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/ids.h"
#include "tests/app/app_fixture.h"

namespace tallimer::app::testing {
namespace {

namespace res = resources;
using platform::Dialog;
using platform::MemoryPlatform;
using platform::MessageIcon;

// Holds the default data files and the open-check-close script that the tests share; only the part
// between opening and closing differs from test to test.
class AreaCodesDialogTest : public AppTest {
  protected:
    AreaCodesDialogTest() {
        writeCurrencyFile();  // no start-up message about missing rates
        // "Leeds" is the first place alphabetically and "Leeds and Bradford" begins with it;
        // two codes serve "Texas".
        writeData("areacodes.txt",
                  "; area codes\r\n210=Texas\r\n113=Leeds\r\nno equals sign\r\n"
                  "274=Leeds and Bradford\r\n212=New York\r\n214=Texas\r\n");
        // Code 1 appears twice on purpose: the two entries can be told apart only by their
        // position in the list, not by their text.
        writeData("countrycodes.txt", "1=United States\r\n1=Canada\r\n44=United Kingdom\r\n");
    }

    // Opens the dialog with `command`, runs `body` in it, then "Done".
    void inAreaCodes(const std::function<void(MemoryPlatform&, Dialog&)>& body,
                     int command = res::kCmdAreaCodes) {
        // Each step receives the dialog that is on top at that moment: the converter, then the
        // codes dialog, then the converter again. The lambdas capture by reference, which works
        // because runSteps is called while body and command are still alive.
        runSteps({
            [&](MemoryPlatform&, Dialog& converter) { converter.userCommand(command); },
            [&](MemoryPlatform& p, Dialog& codes) {
                // A failed ASSERT leaves only the lambda it stands in. Here that skips body and
                // Done, but one that fails inside body still comes back to the line that sends
                // Done.
                ASSERT_EQ(codes.templateId(), res::kDlgAreaCodes);
                body(p, codes);
                codes.userCommand(res::kCmdOk);
            },
            [](MemoryPlatform& p, Dialog& converter) {
                EXPECT_EQ(converter.templateId(), res::kDlgConverter);
                // A single remaining dialog shows that the tool really closed and was not just
                // covered by the converter.
                EXPECT_EQ(p.dialogs().size(), 1u);
                EXPECT_EQ(converter.focus(), res::kDisplay);
            },
        });
    }
};

TEST_F(AreaCodesDialogTest, ListsCodesInFileOrderAndPlacesAlphabetically) {
    for (const int command : {res::kAreaCodesButton, res::kAreaCodesImage, res::kCmdAreaCodes}) {
        inAreaCodes(
            [](MemoryPlatform& p, Dialog& codes) {
                EXPECT_EQ(codes.caption(), L"Area and Country Codes");
                // Five entries from seven lines: the line starting with a semicolon and the one
                // without an equals sign are left out.
                EXPECT_EQ(itemsOf(codes, res::kAreaCodePicker),
                          (std::vector<std::wstring>{L"210", L"113", L"274", L"212", L"214"}));
                // Texas is listed twice, once for 210 and once for 214, so both sides have the
                // same number of items.
                EXPECT_EQ(itemsOf(codes, res::kPlacePicker),
                          (std::vector<std::wstring>{L"Leeds", L"Leeds and Bradford", L"New York",
                                                     L"Texas", L"Texas"}));
                // Opening selects the first code in the file, 210, and the place side follows it
                // to Texas, although Leeds heads the sorted list.
                EXPECT_EQ(codes.selection(res::kAreaCodePicker), 0);
                EXPECT_EQ(codes.text(res::kPlacePicker), L"Texas");
                EXPECT_EQ(codes.text(res::kPlaceText), L"Texas");
                EXPECT_EQ(itemsOf(codes, res::kCountryCodePicker),
                          (std::vector<std::wstring>{L"1", L"1", L"44"}));
                EXPECT_EQ(
                    itemsOf(codes, res::kCountryPicker),
                    (std::vector<std::wstring>{L"Canada", L"United Kingdom", L"United States"}));
                // The first country code belongs to the United States, which sorts last of the
                // three.
                EXPECT_EQ(codes.text(res::kCountryPicker), L"United States");
                EXPECT_EQ(codes.handler()->controlColours(codes, res::kPlaceText)->text,
                          (platform::Colour{0, 0, 255}));
                EXPECT_TRUE(p.messages().empty());
            },
            command);
    }
}

TEST_F(AreaCodesDialogTest, ChoosingEitherSideChoosesTheOther) {
    inAreaCodes([](MemoryPlatform&, Dialog& codes) {
        // A place served by two codes picks the first of them; the second code still shows it.
        ASSERT_TRUE(codes.userSelect(res::kAreaCodePicker, 3));  // 212
        // Selecting 212 beforehand moves the code side away from 210, so finding 210 afterwards
        // proves that the choice of place changed it.
        ASSERT_TRUE(codes.userSelect(res::kPlacePicker, 4));     // the second "Texas"
        EXPECT_EQ(codes.text(res::kAreaCodePicker), L"210");
        EXPECT_EQ(codes.text(res::kPlaceText), L"Texas");
        ASSERT_TRUE(codes.userSelect(res::kAreaCodePicker, 4));  // 214
        EXPECT_EQ(codes.text(res::kPlacePicker), L"Texas");
        ASSERT_TRUE(codes.userSelect(res::kPlacePicker, 2));
        EXPECT_EQ(codes.text(res::kAreaCodePicker), L"212");
        EXPECT_EQ(codes.text(res::kPlaceText), L"New York");

        // The place search starts at the second item: Leeds's code finds the longer name.
        ASSERT_TRUE(codes.userSelect(res::kAreaCodePicker, 1));  // 113
        EXPECT_EQ(codes.text(res::kPlacePicker), L"Leeds and Bradford");
        // The place line shows the place stored with the chosen code, so it can differ from the
        // entry the place picker lands on.
        EXPECT_EQ(codes.text(res::kPlaceText), L"Leeds");

        ASSERT_TRUE(codes.userSelect(res::kCountryPicker, 0));  // Canada
        // Canada is the second line of the file, hence index 1. Comparing the text would prove
        // nothing here, since both entries read "1".
        EXPECT_EQ(codes.selection(res::kCountryCodePicker), 1);
        ASSERT_TRUE(codes.userSelect(res::kCountryCodePicker, 2));
        EXPECT_EQ(codes.text(res::kCountryPicker), L"United Kingdom");
        EXPECT_EQ(codes.text(res::kPlaceText), L"Leeds");  // countries leave the place alone
    });
}

// The file written here replaces the fixture's country list before the dialog opens. A hex escape
// runs on for as long as hex digits follow it, so a name with a letter from a to f straight after
// an escape needs its literal split in two.
TEST_F(AreaCodesDialogTest, CountriesSortAsPeopleReadThemAndChoosingEitherSideStillWorks) {
    // UTF-8: Åland Islands, Côte d'Ivoire, Réunion, Türkiye.
    writeData("countrycodes.txt",
              "90=T\xC3\xBCrkiye\r\n688=Tuvalu\r\n358=\xC3\x85land Islands\r\n"
              "385=Croatia\r\n225=C\xC3\xB4te d'Ivoire\r\n420=Czechia\r\n"
              "250=Rwanda\r\n262=R\xC3\xA9union\r\n355=Albania\r\n93=Afghanistan\r\n");
    inAreaCodes([](MemoryPlatform&, Dialog& codes) {
        // Accented letters sort beside their plain forms. Ordered by character value, Åland would
        // come after Tuvalu, because U+00C5 lies above all unaccented letters, and Côte d'Ivoire
        // would follow Czechia.
        EXPECT_EQ(
            itemsOf(codes, res::kCountryPicker),
            (std::vector<std::wstring>{L"Afghanistan", L"\u00C5land Islands", L"Albania",
                                       L"C\u00F4te d'Ivoire", L"Croatia", L"Czechia",
                                       L"R\u00E9union", L"Rwanda", L"T\u00FCrkiye", L"Tuvalu"}));
        EXPECT_EQ(codes.text(res::kCountryPicker), L"T\u00FCrkiye");  // the first code's
        ASSERT_TRUE(codes.userSelect(res::kCountryCodePicker, 2));    // 358
        EXPECT_EQ(codes.text(res::kCountryPicker), L"\u00C5land Islands");
        ASSERT_TRUE(codes.userSelect(res::kCountryCodePicker, 7));  // 262
        EXPECT_EQ(codes.text(res::kCountryPicker), L"R\u00E9union");
        // Index 3 counts in the sorted list; in the file the same country is the fifth line, code
        // 225.
        ASSERT_TRUE(codes.userSelect(res::kCountryPicker, 3));  // Côte d'Ivoire
        EXPECT_EQ(codes.text(res::kCountryCodePicker), L"225");
    });
}

TEST_F(AreaCodesDialogTest, SaysSoWhenAFileGivesNothing) {
    struct Case {
        const char* label;
        const char* areaCodes;  // nullptr: no file
        const char* countryCodes;
    };
    const Case cases[] = {
        {"no area codes", nullptr, "1=United States\r\n"},
        {"no country codes", "212=New York\r\n", nullptr},
        {"comments only", ";212=New York\r\n", "1=United States\r\n"},
        {"empty", "212=New York\r\n", ""},
    };
    for (const Case& c : cases) {
        // Both files go before each case, so nothing is left from the fixture or the case before.
        // Removing a file that does not exist just returns false, which covers the cases that
        // wrote none.
        std::filesystem::remove(data / "areacodes.txt");
        std::filesystem::remove(data / "countrycodes.txt");
        if (c.areaCodes != nullptr) {
            writeData("areacodes.txt", c.areaCodes);
        }
        if (c.countryCodes != nullptr) {
            writeData("countrycodes.txt", c.countryCodes);
        }
        inAreaCodes([&](MemoryPlatform& p, Dialog& codes) {
            const std::vector<platform::MessageRecord> shown = p.takeNewMessages();
            // Stops the body before shown[0] would be read from an empty list.
            ASSERT_EQ(shown.size(), 1u) << c.label;
            EXPECT_EQ(shown[0].text, L"Unable to open area code information files");
            EXPECT_EQ(shown[0].caption, L"Error");
            EXPECT_EQ(shown[0].icon, MessageIcon::Exclamation);
            for (const int picker : {res::kAreaCodePicker, res::kPlacePicker,
                                     res::kCountryCodePicker, res::kCountryPicker}) {
                // One file without entries empties all four pickers, even when the other file
                // could be read.
                EXPECT_EQ(codes.itemCount(picker), 0) << c.label;
            }
        });
    }
}

TEST_F(AreaCodesDialogTest, TakesHugeFilesAndLongPlaces) {
    std::string lines;
    // Codes run from 100000 to 199999 while the place numbers count down from 99999 to 0, so the
    // file order is not the sorted order and the lists really have to be matched up.
    for (int i = 0; i < 100000; ++i) {
        lines += std::to_string(100000 + i) + "=Place " + std::to_string(99999 - i) + "\r\n";
    }
    const std::string longPlace(300, 'x');
    lines += "999=" + longPlace + "\r\n";
    writeData("areacodes.txt", lines);
    inAreaCodes([&](MemoryPlatform&, Dialog& codes) {
        // 100000 generated lines and the long one; none may be dropped.
        ASSERT_EQ(codes.itemCount(res::kAreaCodePicker), 100001);
        ASSERT_EQ(codes.itemCount(res::kPlacePicker), 100001);
        EXPECT_EQ(codes.itemText(res::kPlacePicker, 0), L"Place 0");
        // The first code, 100000, was written with Place 99999.
        EXPECT_EQ(codes.text(res::kPlacePicker), L"Place 99999");
        // The lower-case x sorts after the P of every "Place" entry, which puts the long name at
        // the last index, 100000.
        ASSERT_TRUE(codes.userSelect(res::kPlacePicker, 100000));  // the long place, last
        EXPECT_EQ(codes.text(res::kAreaCodePicker), L"999");
        // The full 300 characters must arrive, with nothing cut off on the way to the place line.
        EXPECT_EQ(codes.text(res::kPlaceText).size(), 300u);
    });
}

}  // namespace
}  // namespace tallimer::app::testing
