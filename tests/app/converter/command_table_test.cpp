#include <gtest/gtest.h>

#include <set>

#include "app/converter/command_table.h"
#include "core/category_id.h"
#include "resources/ids.h"

namespace tallimer::app {
namespace {

namespace res = resources;

// Calculator keys and Conversions menu items are served before the table is searched, so a row
// for one of them would never run.
bool servedBeforeTheTable(int id) {
    const bool calculatorKey = (id >= res::kKey7 && id <= res::kKeyBackspace) || id == res::kKeyPin;
    const bool conversionItem =
        id >= res::kCmdFirstConversion && id < res::kCmdFirstConversion + kCategoryCount;
    return calculatorKey || conversionItem;
}

TEST(CommandTableTest, EveryCommandHasOneRowWithAnAction) {
    std::set<int> seen;
    for (const CommandRow& row : commandRows()) {
        EXPECT_NE(row.action, nullptr);
        EXPECT_NE(row.ids[0], CommandRow::kNoId) << "a row without a command";
        for (const int id : row.ids) {
            if (id == CommandRow::kNoId) {
                continue;
            }
            EXPECT_TRUE(seen.insert(id).second) << "command " << id << " has two rows";
            EXPECT_FALSE(servedBeforeTheTable(id)) << "command " << id << " is never reached";
            EXPECT_EQ(findCommandRow(id), &row) << "command " << id;
        }
    }
}

TEST(CommandTableTest, CommandsWithoutARowFindNone) {
    for (const int id : {CommandRow::kNoId, res::kCmdConversionsTitle, res::kKey7, -1}) {
        EXPECT_EQ(findCommandRow(id), nullptr) << "command " << id;
    }
}

}  // namespace
}  // namespace tallimer::app
