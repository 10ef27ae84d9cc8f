/*
 * Serves the built-in unit tables: one constant array of rows per category, gathered in
 * kCategories, where a record's position is its CategoryId. A caller picks a category by id and a
 * row by index, and each lookup passes through the bounds check in isCategory. Unknown ids and
 * indexes give an empty result or a null pointer, not an error. A factor is normally the size of
 * one unit measured in the category's unit of factor 1, so 2 miles are 2 * 1609.344 / 0.3048 =
 * 10560 feet. The data is constant, so the functions can be called in any order.
 */
#include "core/unit_catalogue.h"

namespace tallimer {
namespace {

// Factors are the catalogue's own values, kept exactly as the program has always converted
// with them (e.g. 89.9999999999999 for "Quadrants", 3.7853 litres for the US gallon); do not
// replace them with textbook values. Row order is persisted by index and must not change.

// Area: 19 units.
constexpr UnitEntry kAreaUnits[] = {
    {4046.8564224, L"Acres",
     L"4,840 sq yards.  The land a man with a yoke of oxen could plow in a day."},
    {0.000506707479, L"Circular Inches", L"Area of a circle of 1 inch diameter."},
    {5.0671e-10, L"Circular mils", L""},
    {7.85e-07, L"Circular mm", L""},
    {10000.0, L"Hectares", L"10,000 square meters."},
    {647497.027584, L"Homesteads", L"1/4 sq. miles.  Also known as a \"quarter section\"."},
    {1011.7141056, L"Roods", L"1/4 of an acre."},
    {2589988.110336, L"Sections", L"1 square mile."},
    {0.0001, L"Square centimeters", L""},
    {0.09290304, L"Square feet", L""},
    {0.00064516, L"Square inches", L""},
    {1000000.0, L"Square kilometers", L""},
    {1.0, L"Square meters", L""},
    {6.4516e-10, L"Square mils", L""},
    {2589988.110336, L"Square miles", L""},
    {1e-06, L"Square mm", L""},
    {0.83612736, L"Square yards", L""},
    {9.290304, L"Squares", L"100 sq. feet.  Commonly used in measuring roof shingles."},
    {93239571.9721, L"Townships", L"36 square miles."},
};

// Computer: 14 units.
constexpr UnitEntry kComputerUnits[] = {
    {0.0001220703125, L"Bit", L"1 byte equals 8 bits."},
    {0.00048828125, L"Nibble", L"1 byte equals 2 nibbles."},
    {0.0009765625, L"Byte", L""},
    {1.0, L"Kilobyte", L"1 kilobyte equals 1024 bytes."},
    {0.125, L"Kilobit", L"1 kilobyte contains 8 kilobits."},
    {1024.0, L"Megabyte", L"1 megabyte equals 1024 kilobytes."},
    {128.0, L"Megabit", L"1 megabyte contains 8 megabits."},
    {1048576.0, L"Gigabyte", L"1 gigabyte equals 1024 megabytes."},
    {131072.0, L"Gigabit", L"1 gigabyte contains 8 gigabits."},
    {1073741824.0, L"Terabyte", L"1 terabyte contains 1024 gigabytes."},
    {1099511627776.0, L"Petabyte", L"1 petabyte contains 1024 terabytes."},
    {1125899906842624.0, L"Exabyte", L"1 exabyte contains 1024 petabytes."},
    {1.152921504606847e+18, L"Zettabyte", L"1 zettabyte contains 1024 exabytes."},
    {1.1805916207174113e+21, L"Yottabyte", L"1 yottabyte contains 1024 zettabytes."},
};

// Energy: 11 units.
constexpr UnitEntry kEnergyUnits[] = {
    {1055.056, L"BTUs", L"Heat required to raise 1 pound of water 1 degree F."},
    {4.1868, L"Calories", L"Heat required to raise 1 kg of water 1 degree C."},
    {4186.0, L"Calories (food)", L""},
    {1.355817, L"Foot-lbs", L""},
    {2684520.0, L"Horsepower-hours", L""},
    {1.0, L"Joules", L"Work of current of 1 amp passing through resistance of 1 ohm for 1 sec."},
    {4186.8, L"Kilocalories", L""},
    {1000.0, L"Kilojoules", L""},
    {3600000.0, L"Kilowatt-hours", L""},
    {1.0, L"Newton-meters", L""},
    {105505600.0, L"Therms", L"100,000 BTUs (British Thermal Units)."},
};

// Flow: 12 units.
constexpr UnitEntry kFlowUnits[] = {
    {0.4719474432, L"Cubic feet/min", L""},       {28.316846592, L"Cubic feet/sec", L""},
    {16.66666666667, L"Cubic meters/min", L""},   {1000.0, L"Cubic meters/sec", L""},
    {12.7425809664, L"Cubic yards/min", L""},     {764.554857984, L"Cubic yards/sec", L""},
    {0.07576666666667, L"Gallons (Br)/min", L""}, {4.546, L"Gallons (Br)/sec", L""},
    {0.06308833333333, L"Gallons (US)/min", L""}, {3.7853, L"Gallons (US)/sec", L""},
    {0.01666666666667, L"Liters/min", L""},       {1.0, L"Liters/sec", L""},
};

// Fluids: 49 units.
constexpr UnitEntry kFluidsUnits[] = {
    {117.3443, L"Barrels (Beer)", L"31 US gallons."},
    {163.656, L"Barrels (British)", L"36 British gallons."},
    {151.412, L"Barrels (Spirits)", L"40 US gallons."},
    {119.23695, L"Barrels (US)", L"31.5 US gallons."},
    {158.9826, L"Barrels (US, Oil)", L"42 US gallons."},
    {18.184, L"Buckets (British)", L"4 gallons."},
    {489.88, L"Butts (British)", L"2 hogsheads.  Used for measuring beer."},
    {0.284125, L"Cups (British)", L"1/2 of a pint."},
    {0.23658125, L"Cups (US)", L"1/2 of a pint."},
    {5e-05, L"Drops", L""},
    {0.00354369, L"Drachms", L""},
    {0.0035515625, L"Dram (British)", L"A dram, or drachm is 1/8 of a British fluid ounce."},
    {0.00369658203125, L"Dram (US)", L"1/8 of an ounce."},
    {0.9092, L"Fifths (British)", L"4/5 of a quart."},
    {0.75706, L"Fifths (US)", L"4/5 of a quart."},
    {40.914, L"Firkins (British)", L"9 British gallons."},
    {34.0677, L"Firkins (US)", L"9 US gallons."},
    {4.546, L"Gallons (British)", L"Defined as 10 avoirdupois pounds of distilled water."},
    {3.7853, L"Gallons (US)", L"Defined as 8.3389 avoirdupois pounds of distilled water."},
    {0.1420625, L"Gills (British)", L"1/32 of a gallon."},
    {0.118290625, L"Gills (US)", L"1/32 of a gallon."},
    {327.312, L"Hogsheads (British)", L"2 barrels."},
    {238.4739, L"Hogsheads (US)", L"2 barrels."},
    {81.6466, L"Kilderkins (British)", L"1/2 of a barrel.  Used for measuring beer."},
    {1.0, L"Liters", L"Defined as the volume of 1 kg of pure water at 4 deg. C"},
    {2.273, L"Magnums (British)", L"2 quarts."},
    {1.89265, L"Magnums (US)", L"2 quarts."},
    {0.001, L"Milliliters", L""},
    {0.00022197265625, L"Minims (British)", L"1/16 of a dram."},
    {0.0002310363769375, L"Minims (US)", L"1/16 of a dram."},
    {0.1420625, L"Noggins (British)", L"1/8 of a quart."},
    {0.118290625, L"Noggins (US)", L"1/8 of a quart."},
    {0.0284125, L"Ounces (British)", L"1/160 of an British gallon."},
    {0.02957265625, L"Ounces (US)", L"1/128 of a US gallon."},
    {20.4117, L"Pins (British)", L"4.5 gallons.  Used for measuring beer."},
    {0.56825, L"Pints (British)", L"1/8 of a gallon."},
    {0.4731625, L"Pints (US)", L"1/8 of a gallon."},
    {654.624, L"Pipes (British)", L"4 barrels."},
    {476.9478, L"Pipes (US)", L"4 barrels."},
    {2.273, L"Pottle (British)", L"1/2 of a gallon."},
    {326.587, L"Puncheon (British)", L"2 barrels.  Used for measuring beer."},
    {1.1365, L"Quarts (British)", L"1/4 of a gallon."},
    {0.946325, L"Quarts (US)", L"1/4 of a gallon."},
    {0.01420625, L"Tablespoons (British)", L"1/2 of a British ounce."},
    {0.014786328125, L"Tablespoons (US)", L"1/2 of a US ounce."},
    {0.004735416666667, L"Teaspoons (British)", L"1/3 of a tablespoon."},
    {0.004928776041667, L"Teaspoons (US)", L"1/3 of a tablespoon."},
    {1145.592, L"Tuns (British)", L"252 gallons.  Used as a measure of wine or beer."},
    {953.8956, L"Tuns (US)", L"252 gallons.  Used as a measure of wine or beer"},
};

// Force: 9 units.
constexpr UnitEntry kForceUnits[] = {
    {1e-05, L"Dynes", L"1/100,000th of a newton."},
    {9.80665, L"Kilograms force", L""},
    {1000.0, L"Kilonewtons", L""},
    {1.0, L"Newtons", L"Force that imparts an acceleration of 1 meter ps/per second to 1 kg mass."},
    {0.138255, L"Poundals",
     L"Force that imparts an acceleration of 1 fps/per second to 1 lb of mass."},
    {4.448222, L"Pounds force", L""},
    {9964.016, L"Tons (Br) force", L""},
    {8896.443, L"Tons (US) force", L""},
    {9806.65, L"Tonnes force", L""},
};

// Fuel: 3 units.
constexpr UnitEntry kFuelUnits[] = {
    {1.0, L"Miles/Gallon (US)", L""},
    {1.0, L"Miles/Gallon (British)", L""},
    {1.0, L"Liters/100 KM", L""},
};

// Length: 34 units.
constexpr UnitEntry kLengthUnits[] = {
    {1e-10, L"Angstrom", L"Bond distances between atoms generally in range of 1-3 Angstroms."},
    {149597870000.0, L"AU", L"Astronomical Units"},
    {0.008466666666667, L"Barleycorns",
     L"1/3 of an inch.  The length of three grains of barley laid end to end."},
    {36.576, L"Bolts", L"40 yards.  Used for measuring cloth."},
    {219.456, L"Cables", L"720 feet, or 120 fathoms."},
    {0.01, L"Centimeters", L"1/100th of a meter."},
    {20.1168, L"Chains", L"66 feet."},
    {0.4572, L"Cubits", L"18 in.  Distance from the elbow to the end of the middle finger."},
    {1.8288, L"Fathoms", L"6 feet.  Distance from fingertips to fingertips of outstretched arms."},
    {0.3048, L"Feet", L"12 inches.  Originally the length of a human foot."},
    {201.168, L"Furlongs", L"220 yards.  From the Old English meaning \"furrow length\"."},
    {0.1016, L"Hands", L"4 inches.  Commonly used to measure the height of a horse."},
    {0.0254, L"Inches", L"2.54 centimeters.  The length of the outer joint of the thumb."},
    {1000.0, L"Kilometers", L""},
    {4828.032, L"Leagues", L"3 miles.  Also known as the English land league."},
    {0.002116666666667, L"Lines", L"1/12th of an inch."},
    {1.0, L"Meters", L"The basic metric unit of length."},
    {2.5399999999999986e-08, L"Microinches", L""},
    {1e-06, L"Micrometers", L"Also known as a micron."},
    {1609.344, L"Miles", L"5280 feet.  Originally 1000 paces."},
    {0.001, L"Millimeters", L""},
    {2.54e-05, L"Mils", L"1/1000th of an inch.  Used to specify thickness."},
    {0.05715, L"Nails", L"2 1/4 inches."},
    {5559.798888, L"Nautical leagues", L"Three nautical miles."},
    {1853.266296, L"Nautical mile", L"6080.27 feet."},
    {0.762, L"Paces", L"30 inches."},
    {0.0762, L"Palms", L"3 inches."},
    {0.004233333333333, L"Picas",
     L"1/6 of an inch.  Used to measure column width or length of a line of type."},
    {0.0003527777777778, L"Points (Printer)", L"1/72 of an inch."},
    {5.0292, L"Rods (Poles)", L"5.5 yards."},
    {6.096, L"Ropes", L"20 feet."},
    {109.728, L"Skeins", L"120 yards.  Used to measure yard or thread."},
    {0.2286, L"Spans", L"9 inches."},
    {0.9144, L"Yards", L"Distance from the end of the nose to the fingertips of outstretched arm."},
};

// Plane Angle: 4 units.
constexpr UnitEntry kPlaneAngleUnits[] = {
    {1.0, L"Degrees", L""},
    {57.29577951308231, L"Radians", L""},
    {0.0166666666666667, L"Minutes", L""},
    {89.9999999999999, L"Quadrants", L""},
};

// Power: 11 units.
constexpr UnitEntry kPowerUnits[] = {
    {0.293071, L"BTU/hour", L""},
    {17.58426, L"BTU/minute", L""},
    {1055.0556, L"BTU/second", L""},
    {0.001163000308195, L"Calories/hour", L""},
    {0.0697800184917, L"Calories/minute", L""},
    {4.186801109502, L"Calories/second", L""},
    {746.0, L"HP (electric)", L"Equal to 746 watts."},
    {735.499, L"HP (metric)", L""},
    {1000.0, L"Kilowatts", L""},
    {1000000.0, L"Megawatts", L""},
    {1.0, L"Watts", L"Equal to 1 joule/second."},
};

// Pressure: 15 units.
constexpr UnitEntry kPressureUnits[] = {
    {100000.0, L"Bars", L"1,000,000 dynes/square centimeter."},
    {3386.388, L"Inches/mercury", L""},
    {249.0803784, L"Inches/water", L""},
    {98066.5, L"Kg/sq centimeter", L""},
    {9.80665, L"Kg/sq meter", L""},
    {1000.0, L"Kilopascals", L""},
    {100.0, L"Millibars", L""},
    {133.322, L"Millimeters/mercury", L""},
    {9.80665, L"Millimeters/water", L""},
    {1.0, L"Newtons/sq meter", L""},
    {10000.0, L"Newtons/sq cm", L""},
    {1000000.0, L"Newtons/sq mm", L""},
    {1.0, L"Pascals", L""},
    {47.88, L"Pounds/sq foot", L""},
    {6894.72, L"Pounds/sq inch", L""},
};

// Speed: 9 units.
constexpr UnitEntry kSpeedUnits[] = {
    {0.00508, L"Feet/minute", L""},
    {0.3048, L"Feet/second", L""},
    {0.2777777777778, L"Kilometers/hour", L""},
    {1000.0, L"Kilometers/sec", L""},
    {0.514444, L"Knots", L"1 nautical mile/hour."},
    {331.5, L"Mach", L""},
    {1.0, L"Meters/second", L""},
    {0.44704, L"Miles/hour", L""},
    {1609.344, L"Miles/second", L""},
};

// Temperature: 4 units.
constexpr UnitEntry kTemperatureUnits[] = {
    {1.0, L"Degrees Celcius", L""},
    {1.0, L"Degrees Fahrenheit", L""},
    {1.0, L"Degrees Kelvin", L""},
    {1.0, L"Degrees Rankine", L""},
};

// Torque: 10 units.
constexpr UnitEntry kTorqueUnits[] = {
    {9.80665e-05, L"Gram-cm", L""}, {0.0980665, L"Kg-cm", L""},
    {9.80665, L"Kg-meters", L""},   {0.01, L"Newton-cm", L""},
    {1.0, L"Newton-meters", L""},   {0.112984, L"Pound-inches", L""},
    {1.355818, L"Pound-feet", L""}, {3037.032, L"Ton(UK)-ft", L""},
    {2711.636, L"Ton(US)-ft", L""}, {9806.65, L"Tonne-meters", L""},
};

// Volume: 32 units.
constexpr UnitEntry kVolumeUnits[] = {
    {1233481.83754752, L"Acre-feet", L"An acre, one foot deep."},
    {2.359737216, L"Boardfeet", L"144 cubic inches."},
    {36.36872, L"Bushels (Br)", L"8 dry gallons."},
    {35.23907016688, L"Bushels (US)", L"8 dry gallons."},
    {1309.27392, L"Chaldrons (Br)", L"36 bushels.  Now used to measure coal and coke."},
    {145.47488, L"Coombs (Br)", L"4 bushels."},
    {140.9562806675, L"Coombs (US)", L"4 bushels."},
    {453.069545472, L"Cord feet", L"1/8 of a cord, or 16 cubic feet."},
    {3624.556363776, L"Cords", L"128 cubic feet.  Used for measuring firewood."},
    {0.001, L"Cubic centimeters", L""},
    {1000000.0, L"Cubic dekameters", L""},
    {28.316846592, L"Cubic feet", L""},
    {0.016387064, L"Cubic inches", L""},
    {1000.0, L"Cubic meters", L""},
    {764.554857984, L"Cubic yards", L""},
    {0.01666, L"Drops", L""},
    {4.54609, L"Gallons (Br dry)", L""},
    {4.40488377086, L"Gallons (US dry)", L""},
    {3.7853, L"Gallons (US liquid)", L"Defined as 8.3389 avoirdupois pounds of distilled water."},
    {1.0, L"Liters", L""},
    {0.001, L"Milliliters", L""},
    {9.09218, L"Pecks (Br)", L"2 dry gallons."},
    {8.80976754172, L"Pecks (US)", L"2 dry gallons."},
    {0.56826125, L"Pints (Br dry)", L"There are two dry pints in a dry quart."},
    {0.5506104713575, L"Pints (US dry)", L"There are two dry pints in a dry quart."},
    {1.1365225, L"Quarts (Br dry)", L"There are four dry quarts in a dry gallon."},
    {1.101220942715, L"Quarts (US dry)", L"There are four dry quarts in a dry gallon."},
    {109.10616, L"Sacks (Br)", L"3 bushels."},
    {105.7172105006, L"Sacks (US)", L"3 bushels."},
    {290.94976, L"Seams (Br)", L"8 bushels."},
    {281.912561335, L"Seams (US)", L"8 bushels."},
    {1189.271894773, L"Shipping tons", L""},
};

// Weight: 18 units.
constexpr UnitEntry kWeightUnits[] = {
    {42.63768278, L"Bags", L"94 pounds"},
    {0.000207356512, L"Carets", L"3 1/5 grains.  Used to measure precious stones and pearls."},
    {0.001771845195313, L"Drams", L"1/16 of an ounce."},
    {6.479891e-05, L"Grains", L"1/7000th of a pound."},
    {0.001, L"Grams", L""},
    {45.359237, L"Hundredweight", L"100 pounds.  Also known as a short hundredweight."},
    {1.0, L"Kilogram", L"The basic metric unit of mass."},
    {1016.0469088, L"Long tons", L"2240 pounds."},
    {1000.0, L"Metric Tonnes", L"1000 kilograms."},
    {1e-06, L"Milligrams", L""},
    {0.028349523125, L"Ounces", L"1/16th of a pound."},
    {0.0311034768, L"Ounces (Troy)", L"1/12th of a troy pound."},
    {0.00155517384, L"Pennyweights", L"24 grains, or 1/20th of a troy ounce."},
    {0.45359237, L"Pounds", L"The common pound, also referred to as avoirdupois."},
    {0.3732417216, L"Pounds (Troy)", L"Also known as an apothecary pound."},
    {14.593903, L"Slugs", L""},
    {6.35029318, L"Stones", L"14 pounds."},
    {907.18474, L"Tons", L"2000 pounds.  The typical, or \"short\" ton."},
};
// Ties a category's two texts to its rows. The record owns nothing: the views point at string
// literals and the span at one of the arrays above, all of which live as long as the program. That
// is why the lookups below can hand out these members without copying text or rows, and why a
// record must not be pointed at a temporary string or a local array.
struct CategoryRecord {
    std::wstring_view name;
    // The labels in the table have at most four characters. Keep a new one about as short, as it
    // exists beside the full name for use where that would be too long.
    std::wstring_view shortLabel;
    // The span takes its length from the array, so a row added to a table is counted without a
    // number to update here. Factors can be compared only within one category. In Fuel and
    // Temperature every factor is 1.0 and says nothing about the ratio between units: miles per
    // gallon and liters per 100 km are reciprocal, and temperature scales have different zero
    // points. Multiplying by factors there would turn 32 degrees Fahrenheit into 32 degrees
    // Celsius, so those two categories need formulas of their own.
    std::span<const UnitEntry> units;
};

// The position of a record is its id: Area is 0, Length is 7, Custom is 16 and Currency is 17.
// Moving a record therefore changes what an existing id means. A record too many does not compile,
// but one too few does: the last ids would then pass isCategory with an empty name, an empty label
// and no rows. Change kCategoryCount and this list together. Custom and Currency have names but no
// rows here, so an empty unit list does not by itself mean that the id is invalid.
constexpr CategoryRecord kCategories[kCategoryCount] = {
    {L"Area", L"Area", kAreaUnits},
    {L"Computer", L"Comp", kComputerUnits},
    {L"Energy", L"Engy", kEnergyUnits},
    {L"Flow", L"Flow", kFlowUnits},
    {L"Fluids", L"Fld", kFluidsUnits},
    {L"Force", L"Frce", kForceUnits},
    {L"Fuel", L"Fuel", kFuelUnits},
    {L"Length", L"Len", kLengthUnits},
    {L"Plane Angle", L"Angl", kPlaneAngleUnits},
    {L"Power", L"Pwr", kPowerUnits},
    {L"Pressure", L"Pres", kPressureUnits},
    {L"Speed", L"Spd", kSpeedUnits},
    {L"Temperature", L"Temp", kTemperatureUnits},
    {L"Torque", L"Torq", kTorqueUnits},
    {L"Volume", L"Vol", kVolumeUnits},
    {L"Weight", L"Wght", kWeightUnits},
    {L"Custom", L"Cust", {}},
    {L"Currency", L"Curr", {}},
};

// Guards each direct index into kCategories in the functions below. Both ends matter because the
// id is signed: -1 would read before the array, and kCategoryCount itself is already one past the
// last record. A new function that indexes the array needs the same test first.
constexpr bool isCategory(CategoryId id) {
    return id >= 0 && id < kCategoryCount;
}

}  // namespace

// Returns a view of a string literal, so the caller may keep it for as long as the program runs.
// An id outside the table gives an empty view. The data pointer of that empty view is null, so
// code that passes data() to a function expecting a C string has to deal with this case first.
std::wstring_view UnitCatalogue::categoryName(CategoryId id) {
    return isCategory(id) ? kCategories[id].name : std::wstring_view();
}

// Follows the same rules as categoryName: the view stays valid for the whole run, and an unknown
// id gives an empty one. For id 8 the two functions return "Plane Angle" and "Angl".
std::wstring_view UnitCatalogue::categoryShortLabel(CategoryId id) {
    return isCategory(id) ? kCategories[id].shortLabel : std::wstring_view();
}

// Gives the order in which each tab position holds the category with the same number, so position
// 0 is Area and the last position is Currency. The array is returned by value, and a caller can
// rearrange its copy without affecting later calls. The result is a permutation of all ids, with
// each one present exactly once.
std::array<CategoryId, kCategoryCount> UnitCatalogue::defaultTabOrder() {
    std::array<CategoryId, kCategoryCount> order{};
    for (int position = 0; position < kCategoryCount; ++position) {
        // The index is a tab position and the stored value is a category id. They are equal only
        // in this default; once a caller has moved tabs, an id must be read from the array and not
        // taken from the position.
        order[position] = position;
    }
    return order;
}

// Gives the rows in table order, which is not sorted for display: Plane Angle runs Degrees,
// Radians, Minutes, Quadrants. A caller that sorts them for a list must keep each row's original
// index, since that is what unitAt expects. The span refers to the constant arrays and stays valid
// for the whole run. It is empty for an unknown id and also for Custom and Currency.
std::span<const UnitEntry> UnitCatalogue::units(CategoryId id) {
    return isCategory(id) ? kCategories[id].units : std::span<const UnitEntry>();
}

// Counts through units, so it takes over that function's handling of ids: 0 for an unknown
// category as well as for Custom and Currency. Valid indexes for unitAt run from 0 to this count
// minus 1, and a loop from 0 up to the count does nothing for an empty category.
int UnitCatalogue::unitCount(CategoryId id) {
    // The cast loses nothing with these tables, the largest of which is Fluids with 49 rows. An
    // int also lets callers compare the count with the signed index that unitAt takes.
    return static_cast<int>(units(id).size());
}

// Finds a row by category and index, the pair that identifies a unit. Neither a name nor a factor
// would do: "Drops" is in both Fluids and Volume with different factors, and Sections and Square
// miles in Area share one factor. With id 7 and index 9 the result is Feet, factor 0.3048. The
// caller must test for null before using the result and must not delete it.
const UnitEntry* UnitCatalogue::unitAt(CategoryId id, int index) {
    const std::span<const UnitEntry> rows = units(id);
    // The sign is tested before the cast, so the unsigned comparison only has to deal with real
    // row numbers. Area has 19 rows, so 18 gives Townships and 19 gives null. An empty span
    // rejects every index, 0 included, which covers unknown ids, Custom and Currency without a
    // separate test.
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) {
        return nullptr;
    }
    // The local span is only a view, so this address lies in the constant array behind it and
    // stays valid after the function returns. If units ever returned a container that owns its
    // rows, this pointer would dangle.
    return &rows[static_cast<std::size_t>(index)];
}

}  // namespace tallimer
