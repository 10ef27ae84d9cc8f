/*
 * Checks the clothing size tables: the kinds of garment with their names and row counts, then
 * sample rows across the four systems.
 */
#include "tools/clothing_sizes.h"

#include <gtest/gtest.h>

namespace tallimer::tools {
namespace {

TEST(ClothingSizes, FiveKindsWithTheirTables) {
    const auto kinds = garmentKinds();
    // Stops the test on a wrong count, as the lines below index up to 4 without a check.
    ASSERT_EQ(kinds.size(), 5u);
    EXPECT_EQ(kinds[0], L"Mens shirts");
    EXPECT_EQ(kinds[1], L"Mens sweaters, coats and suits");
    EXPECT_EQ(kinds[2], L"Mens shoes");
    EXPECT_EQ(kinds[3], L"Womens blouses, suits and dresses");
    EXPECT_EQ(kinds[4], L"Womens shoes");

    // Indexed by kind, so it needs an entry for each one up to kGarmentKindCount.
    const std::size_t rows[] = {8, 8, 8, 6, 8};
    for (int kind = 0; kind < kGarmentKindCount; ++kind) {
        EXPECT_EQ(clothingSizes(kind).size(), rows[kind]) << kind;
    }
    // An index just outside either end gives an empty table, so callers need no check of their
    // own.
    EXPECT_TRUE(clothingSizes(-1).empty());
    EXPECT_TRUE(clothingSizes(5).empty());
}

TEST(ClothingSizes, RowsHoldTheFourSystemsInOrder) {
    struct Case {
        int kind;
        int row;
        ClothingSizeRow sizes;
    };
    const Case cases[] = {
        {0, 0, {L"14", L"36", L"14", L"36"}},    {0, 7, {L"17-1/2", L"44", L"17-1/2", L"44"}},
        {1, 4, {L"42", L"52", L"42", L"N/A"}},   {1, 5, {L"44", L"54", L"44", L"LL"}},
        {2, 4, {L"10", L"42", L"9-1/2", L"29"}}, {2, 7, {L"13", L"45", L"12-1/2", L"32"}},
        {3, 1, {L"6/7", L"36", L"7/8", L"5"}},   {3, 5, {L"14", L"44", L"15", L"13"}},
        {4, 0, {L"3", L"35", L"1-1/2", L"20"}},  {4, 7, {L"10", L"42", L"8-1/2", L"27"}},
    };
    for (const Case& c : cases) {
        // The reference outlives the call, so clothingSizes must return a view of lasting rows and
        // not a container by value. Sizes are compared as texts, since "17-1/2", "6/7" and "N/A"
        // are not numbers.
        const ClothingSizeRow& row = clothingSizes(c.kind)[static_cast<std::size_t>(c.row)];
        EXPECT_EQ(row.us, c.sizes.us) << c.kind << "/" << c.row;
        EXPECT_EQ(row.europe, c.sizes.europe) << c.kind << "/" << c.row;
        EXPECT_EQ(row.uk, c.sizes.uk) << c.kind << "/" << c.row;
        EXPECT_EQ(row.japan, c.sizes.japan) << c.kind << "/" << c.row;
    }
}

}  // namespace
}  // namespace tallimer::tools
