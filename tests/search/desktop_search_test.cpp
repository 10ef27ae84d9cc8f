// The desktop's answers over a data folder of the test's own: texts, ids, the user's settings
// and data, refusals, and files that change or cannot be read.
#include "search/desktop_search.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/storage/test_files.h"

namespace tallimer {
namespace {

using testing::TempFolder;
using testing::writeBytes;

constexpr const char* kRates =
    "UPDATED=Jan 02 2024\nUS Dollars, 1.0\nEuro, 1.094\nBritish Pounds, 1.262\n";

class DesktopSearchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directory(folder / "data");
        writeBytes(folder / "data" / "tlm_curr.txt", kRates);
    }

    // A search over the test's registry file and data folder.
    SearchData& data() {
        if (!data_) {
            data_ = std::make_unique<SearchData>(folder / "registry.reg", folder / "data");
        }
        return *data_;
    }

    std::vector<std::string> names(std::string_view query) {
        std::vector<std::string> found;
        for (const SearchResult& result : DesktopSearch(data()).results(query)) {
            found.push_back(result.name);
        }
        return found;
    }

    TempFolder folder;
    std::unique_ptr<SearchData> data_;
};

TEST_F(DesktopSearchTest, AConversionAnswersWithItsResultDescriptionAndCopyText) {
    DesktopSearch search(data());
    const std::vector<SearchResult> results = search.results("10 km to mi");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].name, "6.21371 Miles");
    EXPECT_EQ(results[0].description, "10 Kilometers = 6.21371 Miles (Length)");
    EXPECT_EQ(results[0].copyText, "6.21371");

    // The id answers the same result again, as the desktop asks for it later.
    const std::optional<SearchResult> again = search.result(results[0].id);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->name, "6.21371 Miles");
    EXPECT_EQ(again->description, results[0].description);
}

TEST_F(DesktopSearchTest, EachTargetIsOneResultInTheOrderAsked) {
    EXPECT_EQ(names("1 mi to km, ft"),
              (std::vector<std::string>{"1.60934 Kilometers", "5280.00000 Feet"}));
    EXPECT_EQ(names("180 cm to ft in"), (std::vector<std::string>{"5 ft 10.86614 in"}));
    DesktopSearch search(data());
    const std::vector<SearchResult> results = search.results("1 mi km ft");
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(search.result(results[1].id)->copyText, "5280.00000");
}

TEST_F(DesktopSearchTest, CurrencyAnswersFromTheRatesFileWithItsDate) {
    DesktopSearch search(data());
    const std::vector<SearchResult> results = search.results("100 USD to EUR");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].name, "91.40768 Euro");
    EXPECT_EQ(results[0].description,
              "100 US Dollars = 91.40768 Euro (Currency, rates updated Jan 02 2024)");
}

TEST_F(DesktopSearchTest, WhatIsNoConversionAnswersNothing) {
    DesktopSearch search(data());
    for (const char* query :
         {"", "hello", "firefox", "10", "10 km",  // no target: no room
          "5 kilometrs to miles", "10 km to kg", "1e400 m to ft", "10 km to", "km to mi"}) {
        EXPECT_TRUE(search.results(query).empty()) << query;
    }
    for (const char* id : {"", "0:hello", "1:10 km to mi", "0:10 km", "no id"}) {
        EXPECT_FALSE(search.result(id)) << id;
    }
}

TEST_F(DesktopSearchTest, TheUsersPrecisionCommasAndCustomConversionsCount) {
    writeBytes(folder / "registry.reg",
               "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Quenby\\TLM]\n"
               "\"Precision\"=dword:00000002\n\"UseCommas\"=dword:00000001\n");
    writeBytes(folder / "data" / "tlm_cust.txt", "Smoot,1.7018,Meter\n");
    EXPECT_EQ(names("1000 mi to km"), (std::vector<std::string>{"1,609.34 Kilometers"}));
    EXPECT_EQ(names("100 smoot to meter"), (std::vector<std::string>{"170.18 Meter"}));
}

// The readers drop names with control characters, but the rates' date is kept as written.
TEST_F(DesktopSearchTest, TextsFromTheUsersFilesReachTheDesktopWithoutControls) {
    writeBytes(folder / "data" / "tlm_curr.txt",
               "UPDATED=Jan\x1B[2J 02\x07\nUS Dollars, 1.0\nEuro, 1.25\n");
    const std::vector<SearchResult> results = DesktopSearch(data()).results("10 EUR to USD");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].description,
              "10 Euro = 12.50000 US Dollars (Currency, rates updated Jan\\x1b[2J 02\\x07)");
    for (const std::string* text :
         {&results[0].name, &results[0].description, &results[0].copyText}) {
        for (const char c : *text) {
            EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7F) << *text;
        }
    }
}

TEST_F(DesktopSearchTest, ChangedFilesAreReadAgainBeforeTheNextAnswer) {
    EXPECT_EQ(names("1000 mi to km"), (std::vector<std::string>{"1609.34400 Kilometers"}));
    writeBytes(folder / "registry.reg",
               "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Quenby\\TLM]\n"
               "\"Precision\"=dword:00000003\n");
    EXPECT_EQ(names("1000 mi to km"), (std::vector<std::string>{"1609.344 Kilometers"}));

    // New rates (a longer file, so the change shows even within the clock's resolution).
    writeBytes(folder / "data" / "tlm_curr.txt",
               "UPDATED=Mar 01 2024\nUS Dollars, 1.0\nEuro, 1.25\nBritish Pounds, 1.5\n\n");
    EXPECT_EQ(names("10 EUR to USD"), (std::vector<std::string>{"12.500 US Dollars"}));
    // Rates that go leave Currency without answers; other categories keep answering.
    std::filesystem::remove(folder / "data" / "tlm_curr.txt");
    EXPECT_TRUE(names("10 EUR to USD").empty());
    EXPECT_EQ(names("1 mi to km").size(), 1u);
}

// A FIFO where a file or the folder should be, or no folder at all: no currency answers, and
// no wait for a writer that never comes.
TEST_F(DesktopSearchTest, UnreadablePlacesAnswerWithoutWaiting) {
    const auto started = std::chrono::steady_clock::now();
    std::filesystem::remove(folder / "data" / "tlm_curr.txt");
    ASSERT_EQ(::mkfifo((folder / "data" / "tlm_curr.txt").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((folder / "data" / "tlm_cust.txt").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((folder / "registry.reg").c_str(), 0600), 0);
    EXPECT_TRUE(names("10 EUR to USD").empty());
    EXPECT_EQ(names("10 km to mi").size(), 1u);

    ASSERT_EQ(::mkfifo((folder / "fifo-folder").c_str(), 0600), 0);
    for (const char* place : {"fifo-folder", "missing-folder"}) {
        SearchData elsewhere(folder / "missing.reg", folder / place);
        DesktopSearch search(elsewhere);
        EXPECT_TRUE(search.results("10 EUR to USD").empty()) << place;
        EXPECT_EQ(search.results("10 km to mi").size(), 1u) << place;
    }
    // A liveness guard only: reading a FIFO would never return.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

}  // namespace
}  // namespace tallimer
