/*
 * Checks that a custom conversion takes its factor and note from the entry the source index
 * selects, and what comes out when no entry is there.
 */
#include <gtest/gtest.h>

#include "core/conversion_engine.h"
#include "custom/custom_reader.h"

namespace tallimer {
namespace {

TEST(CustomConversion, UsesTheSelectedEntryAndItsComment) {
    CustomTable table;
    MemoryByteSource source(
        "Centimeter,100,Meter,Centimeter/Meter Conversion\nFoot,0.3048,Meter\n");
    EXPECT_TRUE(readCustomFile(source, table).ok());
    // The data refers to the table by pointer, so the table has to outlive the calls below.
    const ConversionData data{&table, {}};

    const ConversionOutput forward =
        ConversionEngine::convertValue(category::kCustom, 0, 0, 3.0, data);
    ASSERT_TRUE(forward.hasOutput);
    EXPECT_EQ(forward.value, 300.0);
    EXPECT_EQ(forward.note, L"Centimeter/Meter Conversion");
    // The reverse entry: Meter to Centimeter, factor 1 / 100. The target index is not used.
    EXPECT_EQ(ConversionEngine::convertValue(category::kCustom, 1, 3, 300.0, data).value,
              300.0 * (1.0 / 100.0));
    EXPECT_EQ(ConversionEngine::convertValue(category::kCustom, 2, 0, 10.0, data).note, L"");
    // Two lines give four entries, 0 to 3, so index 4 is the first one past the end and yields no
    // output.
    EXPECT_FALSE(ConversionEngine::convertValue(category::kCustom, 4, 0, 1.0, data).hasOutput);
}

// Index 0 is past the end here too, but an empty table hands the value back instead of giving no
// output.
TEST(CustomConversion, EmptyTablePassesTheValueThrough) {
    const CustomTable table;
    const ConversionOutput output =
        ConversionEngine::convertValue(category::kCustom, 0, 0, 42.5, {&table, {}});
    ASSERT_TRUE(output.hasOutput);
    EXPECT_EQ(output.value, 42.5);
    EXPECT_EQ(output.note, L"");
}

}  // namespace
}  // namespace tallimer
