/*
 * Follows one posted quit code through nested dialog loops. An inner loop ends with a cancel
 * result and leaves the message for the loops outside; the loop asked with true takes the code and
 * clears it. A dialog that ended by itself keeps its own result and the message.
 */
#include "platform/quit_message.h"

#include <gtest/gtest.h>

#include "platform/dialog.h"
#include "platform/platform.h"
#include "resources/dialogs.h"

namespace tallimer::platform {
namespace {

const resources::DialogTemplate kLoopTemplate{901, L"Loop", {0, 0, 240, 320}, {}};

TEST(QuitMessage, TheFirstPostWinsAndOnlyTheOutermostLoopConsumesIt) {
    Dialog inner{kLoopTemplate, nullptr, nullptr};
    Dialog outer{kLoopTemplate, nullptr, nullptr};
    QuitMessage quit;
    EXPECT_FALSE(quit.endsLoopOf(outer));
    quit.post(3);
    quit.post(7);
    EXPECT_TRUE(quit.endsLoopOf(inner));
    EXPECT_EQ(quit.resultOf(inner, false), kResultCancel);
    EXPECT_TRUE(quit.posted());  // still there for the loops outside
    EXPECT_EQ(quit.resultOf(outer, true), 3);
    EXPECT_FALSE(quit.posted());
    EXPECT_FALSE(quit.endsLoopOf(outer));
}

TEST(QuitMessage, ADialogThatEndedAnswersWithItsOwnResult) {
    Dialog dialog{kLoopTemplate, nullptr, nullptr};
    QuitMessage quit;
    // Ending the dialog is enough to stop its loop, before anything is posted.
    dialog.end(1);
    EXPECT_TRUE(quit.endsLoopOf(dialog));
    quit.post(5);
    EXPECT_EQ(quit.resultOf(dialog, true), 1);
    EXPECT_TRUE(quit.posted());  // not consumed: the loop ended on its own
}

}  // namespace
}  // namespace tallimer::platform
