#include <gtest/gtest.h>

#include "resources/ids.h"
#include "tests/app/app_fixture.h"

namespace tallimer::app::testing {
namespace {

namespace res = resources;
using platform::Dialog;
using platform::MemoryPlatform;

TEST_F(AppTest, FirstStartShowsTheDefaultsAndSavesThemAtExit) {
    writeCurrencyFile();
    const int code = run([](MemoryPlatform&, Dialog& dialog) {
        EXPECT_EQ(dialog.caption(), L"Tallimer");
        EXPECT_EQ(dialog.itemCount(res::kTabs), 18);
        EXPECT_EQ(dialog.itemText(res::kTabs, 0), L"Area");
        EXPECT_EQ(dialog.selection(res::kTabs), 0);
        EXPECT_EQ(dialog.text(res::kValueBox), L"0");
        EXPECT_EQ(dialog.text(res::kDisplay), L"0");
        EXPECT_EQ(dialog.text(res::kPortraitNote), L"Welcome to Tallimer.");
        EXPECT_EQ(dialog.focus(), res::kDisplay);
    });
    EXPECT_EQ(code, 0);
    const RegistryFile saved = savedRegistry();
    EXPECT_EQ(saved.number(kTlmKey, L"Precision"), 5u);
    EXPECT_EQ(saved.text(kTlmKey, L"LastConv"), L"0");
}

}  // namespace
}  // namespace tallimer::app::testing
