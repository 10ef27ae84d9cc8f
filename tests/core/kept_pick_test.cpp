#include "core/kept_pick.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallimer {
namespace {

TEST(KeptPick, TheChoiceFollowsItsNameAndFallsBackToTheFirstItem) {
    struct Case {
        int index;
        std::wstring chosen;
        std::vector<std::wstring> after;
        int kept;
    };
    const Case cases[] = {
        {2, L"Yen", {L"US Dollars", L"Euro", L"Yen"}, 2},       // nothing moved
        {1, L"Euro", {L"US Dollars", L"Pound", L"Euro"}, 2},    // a row came before it
        {2, L"Yen", {L"US Dollars", L"Yen"}, 1},                // a row before it went
        {1, L"Euro", {L"Euro", L"Euro", L"Yen"}, 1},            // a namesake: stays put
        {2, L"Euro", {L"Euro", L"Yen", L"Krone", L"Euro"}, 0},  // else the first namesake
        {1, L"Rand", {L"US Dollars", L"Euro"}, 0},              // gone
        {5, L"Rand", {}, 0},                                    // an empty list
    };
    for (const Case& c : cases) {
        const int kept = keptPick(c.index, static_cast<int>(c.after.size()), [&](int item) {
            return c.after[static_cast<std::size_t>(item)] == c.chosen;
        });
        EXPECT_EQ(kept, c.kept) << c.index;
    }
}

}  // namespace
}  // namespace tallimer
