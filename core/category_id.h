#pragma once

namespace tallimer {

// A conversion category. The numbers are stored in the settings (tab order, last conversion,
// last picks), so they never change.
using CategoryId = int;

inline constexpr int kCategoryCount = 18;
inline constexpr int kBuiltInCategoryCount = 16;  // 0..15 have their units compiled in
inline constexpr CategoryId kNoCategory = 18;     // nothing chosen yet: no conversion

namespace category {
inline constexpr CategoryId kArea = 0;
inline constexpr CategoryId kComputer = 1;
inline constexpr CategoryId kEnergy = 2;
inline constexpr CategoryId kFlow = 3;
inline constexpr CategoryId kFluids = 4;
inline constexpr CategoryId kForce = 5;
inline constexpr CategoryId kFuel = 6;
inline constexpr CategoryId kLength = 7;
inline constexpr CategoryId kPlaneAngle = 8;
inline constexpr CategoryId kPower = 9;
inline constexpr CategoryId kPressure = 10;
inline constexpr CategoryId kSpeed = 11;
inline constexpr CategoryId kTemperature = 12;
inline constexpr CategoryId kTorque = 13;
inline constexpr CategoryId kVolume = 14;
inline constexpr CategoryId kWeight = 15;
inline constexpr CategoryId kCustom = 16;
inline constexpr CategoryId kCurrency = 17;
}  // namespace category

inline constexpr bool isBuiltInCategory(CategoryId id) {
    return id >= 0 && id < kBuiltInCategoryCount;
}

}  // namespace tallimer
