/*
 * Checks how a window's place is turned into registry text, read back and fitted to the screens at
 * hand. The first tests stay in memory: a place is written to a RegistryFile, serialized, parsed
 * again and read. The fitting test runs a table of stored and expected places through
 * fitToScreens. The fixture at the end gives its test a folder on disk, where saving must leave
 * other people's content as it was.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "settings/window_geometry.h"

namespace tallimer {
namespace {

RegistryFile parsed(const std::string& text) {
    RegistryFile registry;
    (void)registry.parse(text);  // the values are what is tried, not the file
    return registry;
}

const std::string kWindowKeyHeader =
    "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Tallimer\\Window]\n";

TEST(WindowGeometryTest, APlaceWrittenIsReadBackWithNegativeCorners) {
    RegistryFile registry;
    // Negative corners are valid, since a screen may lie left of or above the first one. None of
    // the five fields is zero or false, so one that gets lost on the way shows.
    const WindowGeometry place{-1200, -8, 500, 620, true};
    writeWindowGeometry(registry, place);
    EXPECT_EQ(readWindowGeometry(parsed(registry.serialize())), place);
}

TEST(WindowGeometryTest, AMissingOrBrokenValueGivesNoPlace) {
    // Apart from the empty text, each case spoils a single value, so that value alone decides.
    // fffffe0c is -500 in two's complement: a negative number is fine for a corner but not for a
    // width.
    const std::string cases[] = {
        "",                 // no key
        R"("Left"=dword:00000010
"Top"=dword:00000010
"Width"=dword:000001f4)",   // no height
        R"("Left"=dword:00000010
"Top"=dword:00000010
"Width"=dword:00000000
"Height"=dword:000001f4)",  // no width
        R"("Left"=dword:00000010
"Top"=dword:00000010
"Width"=dword:fffffe0c
"Height"=dword:000001f4)",  // negative width
        R"("Left"="ten"
"Top"=dword:00000010
"Width"=dword:000001f4
"Height"=dword:000001f4)",  // a text, not a number
    };
    for (const std::string& values : cases) {
        EXPECT_FALSE(readWindowGeometry(parsed(kWindowKeyHeader + values + "\n"))) << values;
    }
}

TEST(WindowGeometryTest, TheStoredPlaceIsMadeToFitTheScreensThereAreNow) {
    const ScreenArea screens[] = {{0, 0, 1920, 1040}, {1920, 0, 1280, 1024}};
    struct Case {
        const char* what;
        WindowGeometry stored;
        WindowGeometry expected;
    };
    // The second screen spans x from 1920 to 3200, so a window 480 wide at 3000 moves to 3200 -
    // 480 = 2720. The tiny window grows to 240 by 294 and keeps its corner, as it still fits
    // there.
    const Case cases[] = {
        {"inside: kept", {100, 50, 480, 588, false}, {100, 50, 480, 588, false}},
        {"on the second screen: kept there",
         {2000, 10, 480, 588, true},
         {2000, 10, 480, 588, true}},
        {"half off the right edge: moved in",
         {3000, 100, 480, 588, false},
         {2720, 100, 480, 588, false}},
        {"far off the desktop: onto the first screen",
         {-90000, -90000, 480, 588, false},
         {0, 0, 480, 588, false}},
        {"huge: the screen's size", {10, 10, 100000, 100000, false}, {0, 0, 1920, 1040, false}},
        {"tiny: the minimum", {10, 10, 20, 20, false}, {10, 10, 240, 294, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fitToScreens(c.stored, screens, 240, 294), c.expected) << c.what;
    }
    // A screen smaller than the minimum still holds the whole window.
    const ScreenArea small[] = {{0, 0, 200, 200}};
    EXPECT_EQ(fitToScreens({50, 50, 480, 588, false}, small, 240, 294),
              (WindowGeometry{0, 0, 200, 200, false}));
    // Without a screen there is nothing to fit to, so the result is empty instead of a made-up
    // place.
    EXPECT_FALSE(fitToScreens({0, 0, 480, 588, false}, {}, 240, 294));
}

class WindowGeometryFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("window_geometry_" +
                   std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left under the same name.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    static std::string read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path folder_;
};

TEST_F(WindowGeometryFileTest, SavingKeepsTheSettingsLineForLineAndRefusesAFileNotOurs) {
    const std::filesystem::path file = folder_ / "registry.reg";
    const std::string settings =
        "REGEDIT4\r\n\r\n; the user's note\r\n[HKEY_LOCAL_MACHINE\\Software\\Quenby\\TLM]\r\n"
        "\"Precision\"=dword:00000003\r\n";
    // The unnamed stream is destroyed at the end of this statement, which closes the file before
    // the save opens it.
    std::ofstream(file, std::ios::binary) << settings;
    const WindowGeometry place{40, 30, 500, 600, false};
    ASSERT_TRUE(saveWindowGeometry(file, place).ok());
    const std::string saved = read(file);
    // The old text must be an exact prefix of the new one: a changed line ending or a dropped note
    // would break the match.
    EXPECT_EQ(saved.substr(0, settings.size()), settings);
    EXPECT_EQ(loadWindowGeometry(file), place);

    const std::filesystem::path notes = folder_ / "notes.txt";
    std::ofstream(notes, std::ios::binary) << "my shopping list\n";
    EXPECT_EQ(saveWindowGeometry(notes, place).code, kResultRefused);
    EXPECT_EQ(read(notes), "my shopping list\n");
    EXPECT_FALSE(loadWindowGeometry(folder_ / "missing.reg"));
}

}  // namespace
}  // namespace tallimer
