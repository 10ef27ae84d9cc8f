/*
 * Checks that the converter's command table and the tool table agree with their lookup functions
 * and with each other. An id is resolved in stages, with calculator keys, conversion items and
 * tools taken first and the command rows last, so the two tables must not claim the same id. The
 * last test then sends each tool's command through a running converter to see that its dialog
 * really opens.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/converter/command_table.h"
#include "app/converter/converter_screen.h"
#include "app/tools/tool_table.h"
#include "core/category_id.h"
#include "resources/ids.h"
#include "tests/app/app_fixture.h"

namespace tallimer::app {
namespace {

namespace res = resources;

// Calculator keys, Conversions menu items and the tools are served before the table is searched,
// so a row for one of them would never run.
bool servedBeforeTheTable(int id) {
    // Relies on the keypad ids from kKey7 to kKeyBackspace being one unbroken range; the pin key
    // is tested apart from it.
    const bool calculatorKey = (id >= res::kKey7 && id <= res::kKeyBackspace) || id == res::kKeyPin;
    const bool conversionItem =
        id >= res::kCmdFirstConversion && id < res::kCmdFirstConversion + kCategoryCount;
    return calculatorKey || conversionItem || findTool(id) != nullptr;
}

TEST(CommandTableTest, EveryCommandHasOneRowWithAnAction) {
    std::set<int> seen;
    for (const CommandRow& row : ConverterScreen::commandRows()) {
        EXPECT_NE(row.action, nullptr) << "command " << row.id;
        EXPECT_TRUE(seen.insert(row.id).second) << "command " << row.id << " has two rows";
        EXPECT_FALSE(servedBeforeTheTable(row.id)) << "command " << row.id << " is never reached";
        // Compares addresses, not contents: the lookup must hand back the very row of the table.
        EXPECT_EQ(findCommandRow(row.id), &row) << "command " << row.id;
    }
    // Ids without a row give null, among them a keypad key and a tool command that are served
    // earlier.
    for (const int id : {0, res::kCmdConversionsTitle, res::kKey7, res::kCmdRoman, -1}) {
        EXPECT_EQ(findCommandRow(id), nullptr) << "command " << id;
    }
}

TEST(CommandTableTest, EveryToolIsOneRowFoundByItsCommandAndBothButtons) {
    std::set<int> seen;
    for (const ToolRow& tool : toolRows()) {
        EXPECT_NE(tool.open, nullptr);
        EXPECT_FALSE(tool.name.empty());
        // A tool is raised by three ids, and the set spans all the tools, so an id shared within
        // one row or between two rows fails here.
        for (const int id : {tool.command, tool.button, tool.image}) {
            EXPECT_TRUE(seen.insert(id).second) << "id " << id << " raises two tools";
            EXPECT_EQ(findTool(id), &tool) << "id " << id;
        }
    }
    EXPECT_EQ(findTool(res::kNoteButton), nullptr);
    EXPECT_EQ(findTool(0), nullptr);
}

}  // namespace

namespace testing {
namespace {

TEST_F(AppTest, EachToolsCommandOpensItsDialogOverTheConverter) {
    writeCurrencyFile();  // no start-up message about missing currency data
    // Each tool gets a complete run of the program on the same fixture, so a later run starts from
    // what the earlier ones saved.
    for (const ToolRow& tool : toolRows()) {
        runSteps({
            [&](platform::MemoryPlatform&, platform::Dialog& converter) {
                converter.userCommand(tool.command);
            },
            [&](platform::MemoryPlatform&, platform::Dialog& opened) {
                EXPECT_EQ(opened.templateId(), tool.dialog) << "command " << tool.command;
                // OK has to end the tool's dialog, since the next step goes to whichever dialog is
                // then on top and expects the converter.
                opened.userCommand(res::kCmdOk);
            },
            [&](platform::MemoryPlatform&, platform::Dialog& converter) {
                EXPECT_EQ(converter.templateId(), res::kDlgConverter) << "command " << tool.command;
            },
        });
    }
}

}  // namespace
}  // namespace testing
}  // namespace tallimer::app
