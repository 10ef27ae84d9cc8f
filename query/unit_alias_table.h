/*
 * Holds the unit names as constant data and packs them, while compiling, into one block of
 * characters and a table of numbers. Three steps walk the same rows: the first adds up the lengths
 * of the texts, the second joins the texts, and the third works out where each row's texts begin.
 * packedText turns a place and a length back into text. The second and third steps agree only
 * because both take the rows in table order and a row's symbol before its aliases, so a change to
 * that order must be made in both.
 */
#pragma once

// The alias table's data, for the files that read it at compile time (unit_aliases.cpp,
// alias_index.cpp); everyone else goes through unit_aliases.h.
//
// The rows below are read only while compiling: the program keeps them packed (one block of
// text and rows of numbers, the end of this file), which the loader need not relocate at
// every start of tlm.

#include <array>
#include <cstdint>

#include "query/unit_aliases.h"

namespace tallimer::alias_table {

using enum UnitVariant;
using namespace category;

// Rows in catalogue order: category, index (the catalogue's name in the comment), variant,
// symbol for mixed results, aliases.
// clang-format off
inline constexpr std::array<UnitAliasRow, 254> kUnitAliasRows = {{
    // Area
    {kArea, 0, neutral, "ac", "ac|acre|acres"},  // Acres
    {kArea, 1, neutral, "", "circular inch|circ in|circular in"},  // Circular Inches
    {kArea, 2, neutral, "cmil", "cmil|circular mil|circ mil"},  // Circular mils
    {kArea, 3, neutral, "", "circular millimeter|circular millimeters|circular millimetre|"
                            "circular millimetres|circ mm"},  // Circular mm
    {kArea, 4, neutral, "ha", "ha|hectare|hectares"},  // Hectares
    {kArea, 5, neutral, "", "homestead|quarter section|quarter sections"},  // Homesteads
    {kArea, 6, neutral, "", "rood"},  // Roods
    {kArea, 7, neutral, "", "section"},  // Sections
    {kArea, 8, neutral, "cm²", "=cm²|=cm2|=cm^2|sq cm|sqcm|square centimeter|square centimetre|"
                               "square centimetres"},  // Square centimeters
    {kArea, 9, neutral, "ft²", "sqft|sq ft|ft²|ft2|ft^2|square foot|square feet"},  // Square feet
    {kArea, 10, neutral, "in²", "sqin|sq in|in²|in2|in^2|square inch"},  // Square inches
    {kArea, 11, neutral, "km²", "=km²|=km2|=km^2|sq km|sqkm|square kilometer|square kilometre|"
                                "square kilometres"},  // Square kilometers
    {kArea, 12, neutral, "m²", "=m²|=m2|=m^2|sq m|sqm|square meter|square metre|"
                               "square metres"},  // Square meters
    {kArea, 13, neutral, "", "sq mil|square mil|mil²|mil2"},  // Square mils
    {kArea, 14, neutral, "mi²", "sqmi|sq mi|mi²|mi2|mi^2|square mile"},  // Square miles
    {kArea, 15, neutral, "mm²", "=mm²|=mm2|=mm^2|sq mm|sqmm|square millimeter|"
                                "square millimeters|square millimetre|"
                                "square millimetres"},  // Square mm
    {kArea, 16, neutral, "yd²", "sqyd|sq yd|yd²|yd2|yd^2|square yard"},  // Square yards
    {kArea, 17, neutral, "", "roofing square|roofing squares"},  // Squares
    {kArea, 18, neutral, "", "township|twp"},  // Townships

    // Computer: the symbols' case tells bytes from bits
    {kComputer, 0, neutral, "b", "=b|bit|bits"},  // Bit
    {kComputer, 1, neutral, "", "nibble|nibbles|nybble|nybbles"},  // Nibble
    {kComputer, 2, neutral, "B", "=B|byte|bytes|octet|octets"},  // Byte
    {kComputer, 3, neutral, "KB", "=KB|=kB|=KiB|kilobyte|kilobytes|kbyte"},  // Kilobyte
    {kComputer, 4, neutral, "Kb", "=Kb|=kb|=kbit|=Kbit|kilobit|kilobits"},  // Kilobit
    {kComputer, 5, neutral, "MB", "=MB|=MiB|megabyte|megabytes"},  // Megabyte
    {kComputer, 6, neutral, "Mb", "=Mb|=Mbit|megabit|megabits"},  // Megabit
    {kComputer, 7, neutral, "GB", "=GB|=GiB|gigabyte|gigabytes"},  // Gigabyte
    {kComputer, 8, neutral, "Gb", "=Gb|=Gbit|gigabit|gigabits"},  // Gigabit
    {kComputer, 9, neutral, "TB", "=TB|=TiB|terabyte|terabytes"},  // Terabyte
    {kComputer, 10, neutral, "PB", "=PB|=PiB|petabyte|petabytes"},  // Petabyte
    {kComputer, 11, neutral, "EB", "=EB|=EiB|exabyte|exabytes"},  // Exabyte
    {kComputer, 12, neutral, "ZB", "=ZB|=ZiB|zettabyte|zettabytes"},  // Zettabyte
    {kComputer, 13, neutral, "YB", "=YB|=YiB|yottabyte|yottabytes"},  // Yottabyte

    // Energy
    {kEnergy, 0, neutral, "BTU", "btu|btus|british thermal unit|british thermal units"},  // BTUs
    {kEnergy, 1, neutral, "cal", "cal|calorie"},  // Calories
    {kEnergy, 2, neutral, "", "food calorie|food calories|dietary calorie|"
                              "dietary calories"},  // Calories (food)
    {kEnergy, 3, neutral, "ft·lbf", "ft·lbf|ft-lbf|ftlbf|ft lbf|ft·lb|ft-lb|ftlb|ft lb|"
                                    "foot-pound|foot-pounds|foot pound|foot pounds|"
                                    "foot-lb|lbf·ft|lbf-ft|lbfft|lbf ft|lb·ft|lb-ft|"
                                    "lbft|lb ft"},  // Foot-lbs
    {kEnergy, 4, neutral, "hp·h", "hp·h|hph|hp-h|hp h|hp-hr|horsepower-hour|horsepower hour|"
                                  "horsepower hours"},  // Horsepower-hours
    {kEnergy, 5, neutral, "J", "=J|joule"},  // Joules
    {kEnergy, 6, neutral, "kcal", "kcal|kilocalorie"},  // Kilocalories
    {kEnergy, 7, neutral, "kJ", "=kJ|=KJ|kilojoule"},  // Kilojoules
    {kEnergy, 8, neutral, "kWh", "kwh|kw·h|kw h|kw-h|kilowatt-hour|kilowatt hour|"
                                 "kilowatt hours"},  // Kilowatt-hours
    {kEnergy, 9, neutral, "N·m", "~=N·m|~=Nm|~=N-m|~=N m|~newton-meter|~newton meter|"
                                 "~newton-metre|~newton metre|~newton meters"},  // Newton-meters
    {kEnergy, 10, neutral, "thm", "thm|therm"},  // Therms

    // Flow
    {kFlow, 0, neutral, "cfm", "cfm|ft³/min|ft3/min|cu ft/min|cubic foot per minute|"
                               "cubic feet per minute"},  // Cubic feet/min
    {kFlow, 1, neutral, "cfs", "cfs|ft³/s|ft3/s|cu ft/s|cubic foot per second|"
                               "cubic feet per second"},  // Cubic feet/sec
    {kFlow, 2, neutral, "m³/min", "=m³/min|=m3/min|cubic meter per minute|"
                                  "cubic meters per minute|cubic metres per minute"},
    {kFlow, 3, neutral, "m³/s", "=m³/s|=m3/s|cumecs|cubic meter per second|"
                                "cubic meters per second|cubic metres per second"},
    {kFlow, 4, neutral, "yd³/min", "yd³/min|yd3/min|cu yd/min|cubic yards per minute"},
    {kFlow, 5, neutral, "yd³/s", "yd³/s|yd3/s|cu yd/s|cubic yards per second"},
    {kFlow, 6, british, "", "gal/min|gpm|gallons per minute|gallon per minute|imp gal/min|"
                            "uk gal/min|imperial gallons per minute"},  // Gallons (Br)/min
    {kFlow, 7, british, "", "gal/s|gal/sec|gallons per second|gallon per second|imp gal/s|"
                            "uk gal/s|imperial gallons per second"},  // Gallons (Br)/sec
    {kFlow, 8, us, "", "gal/min|gpm|gallons per minute|gallon per minute|us gal/min|"
                       "us gpm"},  // Gallons (US)/min
    {kFlow, 9, us, "", "gal/s|gal/sec|gallons per second|gallon per second|"
                       "us gal/s"},  // Gallons (US)/sec
    {kFlow, 10, neutral, "l/min", "=l/min|=L/min|lpm|liters per minute|litres per minute|"
                                  "liter per minute|litre per minute"},  // Liters/min
    {kFlow, 11, neutral, "l/s", "=l/s|=L/s|liters per second|litres per second|"
                                "liter per second|litre per second"},  // Liters/sec

    // Fluids
    {kFluids, 0, neutral, "", "barrel|barrels|beer barrel|beer barrels|"
                              "barrel (beer)"},  // Barrels (Beer)
    {kFluids, 1, british, "", "barrel|barrels|barrel (british)|british barrel|imperial barrel|"
                              "uk barrel|barrel (uk)"},  // Barrels (British)
    {kFluids, 2, neutral, "", "barrel|barrels|spirits barrel|"
                              "barrel (spirits)"},  // Barrels (Spirits)
    {kFluids, 3, us, "", "barrel|barrels|us barrel|barrel (us)|us liquid barrel"},  // Barrels (US)
    {kFluids, 4, us, "bbl", "bbl|barrel|barrels|oil barrel|oil barrels|barrel of oil|"
                            "barrels of oil|barrel (oil)"},  // Barrels (US, Oil)
    {kFluids, 5, british, "", "bucket|buckets"},  // Buckets (British)
    {kFluids, 6, british, "", "butt|butts"},  // Butts (British)
    {kFluids, 7, british, "cup", "cup|cups|uk cup|imperial cup|british cup"},  // Cups (British)
    {kFluids, 8, us, "cup", "cup|cups|us cup|us cups"},  // Cups (US)
    {kFluids, 9, neutral, "", "drop|drops|gtt"},  // Drops
    {kFluids, 10, neutral, "", "drachm"},  // Drachms
    {kFluids, 11, british, "fl dr", "fl dr|fldr|fluid dram|fluid drams|uk fl dr|"
                                    "imperial fluid dram|~dram|~drams"},  // Dram (British)
    {kFluids, 12, us, "fl dr", "fl dr|fldr|fluid dram|fluid drams|us fl dr|"
                               "us fluid dram|~dram|~drams"},  // Dram (US)
    {kFluids, 13, british, "", "fifth|fifths|uk fifth"},  // Fifths (British)
    {kFluids, 14, us, "", "fifth|fifths|us fifth"},  // Fifths (US)
    {kFluids, 15, british, "", "firkin|firkins|uk firkin"},  // Firkins (British)
    {kFluids, 16, us, "", "firkin|firkins|us firkin"},  // Firkins (US)
    {kFluids, 17, british, "gal", "gal|gallon|gallons|imp gal|uk gal|imperial gallon|"
                                  "imperial gallons|uk gallon|uk gallons|british gallon|"
                                  "british gallons"},  // Gallons (British)
    {kFluids, 18, us, "gal", "gal|gallon|gallons|us gal|us gallon|us gallons"},  // Gallons (US)
    {kFluids, 19, british, "gi", "gi|gill|gills|uk gill"},  // Gills (British)
    {kFluids, 20, us, "gi", "gi|gill|gills|us gill"},  // Gills (US)
    {kFluids, 21, british, "", "hogshead|hogsheads|uk hogshead"},  // Hogsheads (British)
    {kFluids, 22, us, "", "hogshead|hogsheads|us hogshead"},  // Hogsheads (US)
    {kFluids, 23, british, "", "kilderkin|kilderkins"},  // Kilderkins (British)
    {kFluids, 24, neutral, "l", "=l|=L|=ℓ|liter|liters|litre|litres|ltr"},  // Liters
    {kFluids, 25, british, "", "magnum|magnums|uk magnum"},  // Magnums (British)
    {kFluids, 26, us, "", "magnum|magnums|us magnum"},  // Magnums (US)
    {kFluids, 27, neutral, "ml", "=ml|=mL|milliliter|milliliters|millilitre|"
                                 "millilitres"},  // Milliliters
    {kFluids, 28, british, "", "minim|minims|uk minim"},  // Minims (British)
    {kFluids, 29, us, "", "minim|minims|us minim"},  // Minims (US)
    {kFluids, 30, british, "", "noggin|noggins|uk noggin"},  // Noggins (British)
    {kFluids, 31, us, "", "noggin|noggins|us noggin"},  // Noggins (US)
    {kFluids, 32, british, "fl oz", "fl oz|floz|fl. oz.|fluid ounce|fluid ounces|uk fl oz|"
                                    "imp fl oz|imperial fluid ounce|imperial fluid ounces|"
                                    "~oz|~ounce"},  // Ounces (British)
    {kFluids, 33, us, "fl oz", "fl oz|floz|fl. oz.|fluid ounce|fluid ounces|us fl oz|"
                               "us fluid ounce|us fluid ounces|~oz|~ounce|"
                               "~ounces"},  // Ounces (US)
    {kFluids, 34, british, "", "pin|pins"},  // Pins (British)
    {kFluids, 35, british, "pt", "pt|pint|pints|uk pt|uk pint|uk pints|imp pt|imperial pint|"
                                 "imperial pints|british pint"},  // Pints (British)
    {kFluids, 36, us, "pt", "pt|pint|pints|us pt|us pint|us pints"},  // Pints (US)
    {kFluids, 37, british, "", "pipe|pipes|uk pipe"},  // Pipes (British)
    {kFluids, 38, us, "", "pipe|pipes|us pipe"},  // Pipes (US)
    {kFluids, 39, british, "", "pottle|pottles"},  // Pottle (British)
    {kFluids, 40, british, "", "puncheon|puncheons"},  // Puncheon (British)
    {kFluids, 41, british, "qt", "qt|quart|quarts|uk qt|uk quart|uk quarts|imp qt|"
                                 "imperial quart|imperial quarts"},  // Quarts (British)
    {kFluids, 42, us, "qt", "qt|quart|quarts|us qt|us quart|us quarts"},  // Quarts (US)
    {kFluids, 43, british, "tbsp", "tbsp|tbs|tablespoon|tablespoons|uk tbsp|"
                                   "imperial tablespoon"},  // Tablespoons (British)
    {kFluids, 44, us, "tbsp", "tbsp|tbs|tablespoon|tablespoons|us tbsp"},  // Tablespoons (US)
    {kFluids, 45, british, "tsp", "tsp|teaspoon|teaspoons|uk tsp|"
                                  "imperial teaspoon"},  // Teaspoons (British)
    {kFluids, 46, us, "tsp", "tsp|teaspoon|teaspoons|us tsp"},  // Teaspoons (US)
    {kFluids, 47, british, "", "tun|tuns|uk tun"},  // Tuns (British)
    {kFluids, 48, us, "", "tun|tuns|us tun"},  // Tuns (US)

    // Force
    {kForce, 0, neutral, "dyn", "=dyn|dyne|dynes"},  // Dynes
    {kForce, 1, neutral, "kgf", "=kgf|=kp|kilogram-force|kilograms-force|kilogram force|"
                                "kilopond|kiloponds"},  // Kilograms force
    {kForce, 2, neutral, "kN", "=kN|kilonewton|kilonewtons"},  // Kilonewtons
    {kForce, 3, neutral, "N", "=N|newton|newtons"},  // Newtons
    {kForce, 4, neutral, "pdl", "=pdl|poundal"},  // Poundals
    {kForce, 5, neutral, "lbf", "lbf|pound-force|pounds-force|pound force|"
                                "lbs force"},  // Pounds force
    {kForce, 6, british, "", "tonf|ton-force|tons-force|ton force|long ton-force|"
                             "long tons-force|long ton force|uk tonf"},  // Tons (Br) force
    {kForce, 7, us, "", "tonf|ton-force|tons-force|ton force|short ton-force|"
                        "short tons-force|short ton force|us tonf"},  // Tons (US) force
    {kForce, 8, neutral, "tf", "=tf|tonne-force|tonnes-force|tonne force|"
                               "metric ton-force"},  // Tonnes force

    // Fuel
    {kFuel, 0, us, "mpg", "mpg|us mpg|mpg (us)|miles per gallon|mile per gallon|"
                          "miles per us gallon"},  // Miles/Gallon (US)
    {kFuel, 1, british, "mpg", "mpg|uk mpg|mpg (uk)|imperial mpg|mpg (imp)|miles per gallon|"
                               "mile per gallon|"
                               "miles per imperial gallon"},  // Miles/Gallon (British)
    {kFuel, 2, neutral, "l/100 km", "l/100km|l/100 km|liters/100km|litres/100km|"
                                    "liters per 100 km|litres per 100 km|"
                                    "liters per 100 kilometers|"
                                    "litres per 100 kilometres"},  // Liters/100 KM

    // Length
    {kLength, 0, neutral, "Å", "=Å|angstroms|ångström|ångströms"},  // Angstrom
    {kLength, 1, neutral, "au", "astronomical unit|astronomical units"},  // AU
    {kLength, 2, neutral, "", "barleycorn"},  // Barleycorns
    {kLength, 3, neutral, "", "bolt"},  // Bolts
    {kLength, 4, neutral, "", "cable|cable length|cable lengths"},  // Cables
    {kLength, 5, neutral, "cm", "=cm|centimeter|centimetre|centimetres"},  // Centimeters
    {kLength, 6, neutral, "ch", "=ch|chain"},  // Chains
    {kLength, 7, neutral, "", "cubit"},  // Cubits
    {kLength, 8, neutral, "ftm", "=ftm|fathom"},  // Fathoms
    {kLength, 9, neutral, "ft", "ft|foot|feet|'|′"},  // Feet
    {kLength, 10, neutral, "fur", "=fur|furlong"},  // Furlongs
    {kLength, 11, neutral, "hh", "=hh|hand"},  // Hands
    {kLength, 12, neutral, "in", "in|inch|inches|\"|″"},  // Inches
    {kLength, 13, neutral, "km", "=km|=Km|=KM|kilometer|kilometre|kilometres"},  // Kilometers
    {kLength, 14, neutral, "lea", "=lea|league"},  // Leagues
    {kLength, 15, neutral, "", "line"},  // Lines
    {kLength, 16, neutral, "m", "=m|meter|metre|metres"},  // Meters
    {kLength, 17, neutral, "µin", "=µin|=μin|=uin|microinch|micro-inch"},  // Microinches
    {kLength, 18, neutral, "µm", "=µm|=μm|=um|micrometer|micrometre|micrometres|micron|"
                                 "microns"},  // Micrometers
    {kLength, 19, neutral, "mi", "mi|mile|miles|statute mile|statute miles"},  // Miles
    {kLength, 20, neutral, "mm", "=mm|millimeter|millimetre|millimetres"},  // Millimeters
    {kLength, 21, neutral, "mil", "mil|thou"},  // Mils
    {kLength, 22, neutral, "", "nail"},  // Nails
    {kLength, 23, neutral, "", "nautical league|nautical leagues"},  // Nautical leagues
    {kLength, 24, neutral, "nmi", "nmi|=NM|nautical miles|sea mile|sea miles"},  // Nautical mile
    {kLength, 25, neutral, "", "pace"},  // Paces
    {kLength, 26, neutral, "", "palm"},  // Palms
    {kLength, 27, neutral, "", "pica"},  // Picas
    {kLength, 28, neutral, "pt", "point|points|printer's point|printer's points|"
                                 "~pt"},  // Points (Printer)
    {kLength, 29, neutral, "rd", "=rd|rod|rods|pole|poles|perch|perches"},  // Rods (Poles)
    {kLength, 30, neutral, "", "rope"},  // Ropes
    {kLength, 31, neutral, "", "skein"},  // Skeins
    {kLength, 32, neutral, "", "span"},  // Spans
    {kLength, 33, neutral, "yd", "yd|yard|yards"},  // Yards

    // Plane Angle
    {kPlaneAngle, 0, neutral, "°", "deg|degree|=°"},  // Degrees
    {kPlaneAngle, 1, neutral, "rad", "rad|radian|radians"},  // Radians
    {kPlaneAngle, 2, neutral, "′", "arcmin|arcminute|arcminutes|minute of arc|minutes of arc|"
                                   "~′|~'"},  // Minutes
    {kPlaneAngle, 3, neutral, "", "quadrant|quad"},  // Quadrants

    // Power
    {kPower, 0, neutral, "BTU/h", "btu/h|btu/hr|btuh|btu per hour"},  // BTU/hour
    {kPower, 1, neutral, "BTU/min", "btu/min|btu per minute"},  // BTU/minute
    {kPower, 2, neutral, "BTU/s", "btu/s|btu/sec|btu per second"},  // BTU/second
    {kPower, 3, neutral, "cal/h", "cal/h|cal/hr|calories per hour|calorie per hour"},
    {kPower, 4, neutral, "cal/min", "cal/min|calories per minute|calorie per minute"},
    {kPower, 5, neutral, "cal/s", "cal/s|cal/sec|calories per second|calorie per second"},
    {kPower, 6, neutral, "hp", "hp|horsepower|electric horsepower|hp(e)"},  // HP (electric)
    {kPower, 7, neutral, "PS", "=PS|metric horsepower|metric hp|hp(m)"},  // HP (metric)
    {kPower, 8, neutral, "kW", "=kW|=KW|kilowatt"},  // Kilowatts
    {kPower, 9, neutral, "MW", "=MW|megawatt"},  // Megawatts
    {kPower, 10, neutral, "W", "=W|watt"},  // Watts

    // Pressure
    {kPressure, 0, neutral, "bar", "bar"},  // Bars
    {kPressure, 1, neutral, "inHg", "inhg|in hg|inches of mercury|inch of mercury"},
    {kPressure, 2, neutral, "inH₂O", "inh2o|in h2o|inh₂o|inwc|in wc|inches of water|"
                                     "inch of water"},  // Inches/water
    {kPressure, 3, neutral, "kgf/cm²", "kgf/cm²|kgf/cm2|kg/cm²|kg/cm2|ksc"},  // Kg/sq centimeter
    {kPressure, 4, neutral, "kgf/m²", "kgf/m²|kgf/m2|kg/m²|kg/m2"},  // Kg/sq meter
    {kPressure, 5, neutral, "kPa", "kpa|kilopascal"},  // Kilopascals
    {kPressure, 6, neutral, "mbar", "=mbar|=mb|=hPa|=hpa|millibar|hectopascal|"
                                    "hectopascals"},  // Millibars
    {kPressure, 7, neutral, "mmHg", "mmhg|mm hg|torr|millimeter of mercury|"
                                    "millimeters of mercury|millimetres of mercury"},
    {kPressure, 8, neutral, "mmH₂O", "mmh2o|mm h2o|mmh₂o|mmwc|mm wc|millimeters of water|"
                                     "millimetres of water"},  // Millimeters/water
    {kPressure, 9, neutral, "N/m²", "=N/m²|=N/m2|newton per square meter|"
                                    "newtons per square meter"},  // Newtons/sq meter
    {kPressure, 10, neutral, "N/cm²", "=N/cm²|=N/cm2|newtons per square centimeter"},
    {kPressure, 11, neutral, "N/mm²", "=N/mm²|=N/mm2|=MPa|newtons per square millimeter|"
                                      "megapascal|megapascals"},  // Newtons/sq mm
    {kPressure, 12, neutral, "Pa", "=Pa|pascal"},  // Pascals
    {kPressure, 13, neutral, "psf", "psf|lb/ft²|lb/ft2|lbf/ft²|lbf/ft2|pounds per square foot|"
                                    "pound per square foot"},  // Pounds/sq foot
    {kPressure, 14, neutral, "psi", "psi|lb/in²|lb/in2|lbf/in²|lbf/in2|pounds per square inch|"
                                    "pound per square inch"},  // Pounds/sq inch

    // Speed
    {kSpeed, 0, neutral, "ft/min", "ft/min|fpm|feet per minute|foot per minute"},  // Feet/minute
    {kSpeed, 1, neutral, "ft/s", "ft/s|ft/sec|fps|feet per second|foot per second"},
    {kSpeed, 2, neutral, "km/h", "km/h|kph|kmh|km/hr|kilometers per hour|kilometres per hour|"
                                 "kilometer per hour|kilometre per hour"},  // Kilometers/hour
    {kSpeed, 3, neutral, "km/s", "km/s|km/sec|kilometers per second|kilometres per second|"
                                 "kilometer per second"},  // Kilometers/sec
    {kSpeed, 4, neutral, "kn", "kn|kt|kts|knot"},  // Knots
    {kSpeed, 5, neutral, "", "mach number"},  // Mach
    {kSpeed, 6, neutral, "m/s", "=m/s|meters per second|metres per second|meter per second|"
                                "metre per second"},  // Meters/second
    {kSpeed, 7, neutral, "mph", "mph|mi/h|mi/hr|miles per hour|mile per hour"},  // Miles/hour
    {kSpeed, 8, neutral, "mi/s", "mi/s|mi/sec|miles per second|mile per second"},  // Miles/second

    // Temperature: single letters are symbols, so their case matters
    {kTemperature, 0, neutral, "°C", "=°C|=℃|=C|degc|deg c|celsius|celcius|centigrade|"
                                     "degree celsius|degrees celsius|degree celcius|"
                                     "degrees centigrade"},  // Degrees Celcius
    {kTemperature, 1, neutral, "°F", "=°F|=℉|=F|degf|deg f|fahrenheit|degree fahrenheit|"
                                     "degrees fahrenheit"},  // Degrees Fahrenheit
    {kTemperature, 2, neutral, "K", "=K|=°K|kelvin|kelvins|degk|degree kelvin"},  // Degrees Kelvin
    {kTemperature, 3, neutral, "°R", "=R|=°R|=°Ra|rankine|degr|degree rankine|"
                                     "degrees rankine"},  // Degrees Rankine

    // Torque
    {kTorque, 0, neutral, "gf·cm", "=gf·cm|=gf-cm|=g·cm|=g-cm|=gcm|gram-centimeter|"
                                   "gram centimeter|gram-centimeters"},  // Gram-cm
    {kTorque, 1, neutral, "kgf·cm", "=kgf·cm|=kgf-cm|=kg·cm|=kg-cm|=kgcm|"
                                    "kilogram-centimeter|kilogram-centimeters"},  // Kg-cm
    {kTorque, 2, neutral, "kgf·m", "=kgf·m|=kgf-m|=kg·m|=kg-m|=kgm|kilogram-meter|"
                                   "kilogram-meters|kilogram meter|kilogram-metre"},  // Kg-meters
    {kTorque, 3, neutral, "N·cm", "=N·cm|=Ncm|=N-cm|=N cm|newton-centimeter|"
                                  "newton centimeter|newton-centimeters"},  // Newton-cm
    {kTorque, 4, neutral, "N·m", "=N·m|=Nm|=N-m|=N m|newton-meter|newton meter|newton-metre|"
                                 "newton metre|newton meters|newton metres"},  // Newton-meters
    {kTorque, 5, neutral, "lbf·in", "lbf·in|lbf-in|lbfin|lbf in|lb·in|lb-in|lbin|lb in|"
                                    "in·lbf|in-lbf|in·lb|in-lb|inlb|pound-inch|pound inch|"
                                    "inch-pound|inch-pounds|inch pound|"
                                    "inch pounds"},  // Pound-inches
    {kTorque, 6, neutral, "lbf·ft", "lbf·ft|lbf-ft|lbfft|lbf ft|lb·ft|lb-ft|lbft|lb ft|"
                                    "pound-foot|pound foot|pound-feet|pound feet|ft·lbf|"
                                    "ft-lbf|ftlbf|ft lbf|ft·lb|ft-lb|ftlb|ft lb|"
                                    "foot-pound|foot-pounds|foot pound|"
                                    "foot pounds"},  // Pound-feet
    {kTorque, 7, british, "", "ton-ft|ton ft|tonft|ton-foot|ton-feet|uk ton-ft|"
                              "long ton-foot|long ton-feet"},  // Ton(UK)-ft
    {kTorque, 8, us, "", "ton-ft|ton ft|tonft|ton-foot|ton-feet|us ton-ft|short ton-foot|"
                         "short ton-feet"},  // Ton(US)-ft
    {kTorque, 9, neutral, "t·m", "=t·m|=t-m|=tm|tonne-meter|tonne-meters|tonne meter|"
                                 "tonne-metre|tonne-metres|tonne metre"},  // Tonne-meters

    // Volume
    {kVolume, 0, neutral, "ac·ft", "ac·ft|ac-ft|acft|ac ft|acre-foot|acre foot|"
                                   "acre feet"},  // Acre-feet
    {kVolume, 1, neutral, "FBM", "fbm|bdft|bd ft|board foot|board feet|board-foot|board-feet|"
                                 "boardfoot"},  // Boardfeet
    {kVolume, 2, british, "bu", "bu|bushel|bushels|uk bu|uk bushel|uk bushels|imperial bushel|"
                                "imperial bushels|british bushel"},  // Bushels (Br)
    {kVolume, 3, us, "bu", "bu|bushel|bushels|us bu|us bushel|us bushels"},  // Bushels (US)
    {kVolume, 4, british, "", "chaldron|chaldrons"},  // Chaldrons (Br)
    {kVolume, 5, british, "", "coomb|coombs|uk coomb"},  // Coombs (Br)
    {kVolume, 6, us, "", "coomb|coombs|us coomb"},  // Coombs (US)
    {kVolume, 7, neutral, "", "cord foot|cord-foot|cord-feet"},  // Cord feet
    {kVolume, 8, neutral, "", "cord"},  // Cords
    {kVolume, 9, neutral, "cm³", "=cm³|=cm3|cc|ccm|cu cm|cubic centimeter|cubic centimetre|"
                                 "cubic centimetres"},  // Cubic centimeters
    {kVolume, 10, neutral, "dam³", "=dam³|=dam3|cubic dekameter|cubic decameter|"
                                   "cubic decameters|cubic decametre|cubic decametres|"
                                   "cubic dekametre"},  // Cubic dekameters
    {kVolume, 11, neutral, "ft³", "cuft|cu ft|ft³|ft3|ft^3|cubic foot"},  // Cubic feet
    {kVolume, 12, neutral, "in³", "cuin|cu in|in³|in3|in^3|cubic inch"},  // Cubic inches
    {kVolume, 13, neutral, "m³", "=m³|=m3|=m^3|cu m|cubic meter|cubic metre|cubic metres|"
                                 "stere|steres"},  // Cubic meters
    {kVolume, 14, neutral, "yd³", "cuyd|cu yd|yd³|yd3|yd^3|cubic yard"},  // Cubic yards
    {kVolume, 15, neutral, "", "~drop|~drops|~gtt"},  // Drops
    {kVolume, 16, british, "dry gal", "dry gal|dry gallon|dry gallons|uk dry gal|"
                                      "uk dry gallon|imperial dry gallon"},  // Gallons (Br dry)
    {kVolume, 17, us, "dry gal", "dry gal|dry gallon|dry gallons|us dry gal|"
                                 "us dry gallon"},  // Gallons (US dry)
    {kVolume, 18, us, "gal", "~gal|~gallon|~gallons|~us gal|~us gallon|~us gallons|"
                             "liquid gallon|liquid gallons|us liquid gallon|"
                             "us liquid gallons"},  // Gallons (US liquid)
    {kVolume, 19, neutral, "l", "~=l|~=L|~=ℓ|~liter|~liters|~litre|~litres|~ltr"},  // Liters
    {kVolume, 20, neutral, "ml", "~=ml|~=mL|~milliliter|~milliliters|~millilitre|"
                                 "~millilitres"},  // Milliliters
    {kVolume, 21, british, "pk", "pk|peck|pecks|uk peck|imperial peck"},  // Pecks (Br)
    {kVolume, 22, us, "pk", "pk|peck|pecks|us peck"},  // Pecks (US)
    {kVolume, 23, british, "dry pt", "dry pt|dry pint|dry pints|uk dry pint|"
                                     "imperial dry pint"},  // Pints (Br dry)
    {kVolume, 24, us, "dry pt", "dry pt|dry pint|dry pints|us dry pint|us dry pt"},
    {kVolume, 25, british, "dry qt", "dry qt|dry quart|dry quarts|uk dry quart|"
                                     "imperial dry quart"},  // Quarts (Br dry)
    {kVolume, 26, us, "dry qt", "dry qt|dry quart|dry quarts|us dry quart|us dry qt"},
    {kVolume, 27, british, "", "sack|sacks|uk sack"},  // Sacks (Br)
    {kVolume, 28, us, "", "sack|sacks|us sack"},  // Sacks (US)
    {kVolume, 29, british, "", "seam|seams|uk seam"},  // Seams (Br)
    {kVolume, 30, us, "", "seam|seams|us seam"},  // Seams (US)
    {kVolume, 31, neutral, "", "shipping ton|freight ton|freight tons|measurement ton|"
                               "measurement tons"},  // Shipping tons

    // Weight
    {kWeight, 0, neutral, "", "bag|bag of cement"},  // Bags
    {kWeight, 1, neutral, "ct", "ct|carat|carats|caret"},  // Carets
    {kWeight, 2, neutral, "dr", "=dr|dram|avoirdupois dram"},  // Drams
    {kWeight, 3, neutral, "gr", "=gr|grain"},  // Grains
    {kWeight, 4, neutral, "g", "=g|gram|gramme|grammes"},  // Grams
    {kWeight, 5, neutral, "cwt", "cwt|short hundredweight|us hundredweight|"
                                 "hundredweights"},  // Hundredweight
    {kWeight, 6, neutral, "kg", "=kg|=Kg|=KG|kilo|kilos|kilograms|kilogramme|"
                                "kilogrammes"},  // Kilogram
    {kWeight, 7, neutral, "", "long ton|imperial ton|uk ton|british ton|gross ton|"
                              "weight ton"},  // Long tons
    {kWeight, 8, neutral, "t", "=t|tonne|tonnes|metric ton|metric tons|metric tonne"},
    {kWeight, 9, neutral, "mg", "=mg|milligram|milligramme|milligrammes"},  // Milligrams
    {kWeight, 10, neutral, "oz", "oz|ounce|avoirdupois ounce"},  // Ounces
    {kWeight, 11, neutral, "oz t", "ozt|oz t|troy ounce|troy ounces|oz troy"},  // Ounces (Troy)
    {kWeight, 12, neutral, "dwt", "dwt|pennyweight"},  // Pennyweights
    {kWeight, 13, neutral, "lb", "lb|lbs|pound|avoirdupois pound"},  // Pounds
    {kWeight, 14, neutral, "lb t", "lbt|lb t|troy pound|troy pounds"},  // Pounds (Troy)
    {kWeight, 15, neutral, "", "slug"},  // Slugs
    {kWeight, 16, neutral, "st", "st|stone"},  // Stones
    {kWeight, 17, neutral, "ton", "ton|short ton|short tons|us ton|us tons|net ton"},  // Tons
}};
// clang-format on

// Names of several units of one category that are meant so (the US/British pairs decide by
// themselves): five barrels, none the plain one.
inline constexpr std::array<ListedAmbiguity, 2> kListedAmbiguities = {{
    {"barrel", kFluids, -1},
    {"barrels", kFluids, -1},
}};

// All symbols and alias lists of the rows, one after the other.
inline constexpr std::size_t kAliasTextSize = [] {
    // Counts bytes, not letters: in UTF-8 the symbol cm² adds four, as its raised 2 takes two
    // bytes. After the first three rows the sum stands at 15, 48 and 78, the same numbers that
    // turn up below as the starting places of rows 1, 2 and 3.
    std::size_t size = 0;
    for (const UnitAliasRow& row : kUnitAliasRows) {
        // Row 0 adds 2 for ac and 13 for ac|acre|acres, 15 in all. An empty symbol adds nothing,
        // so row 1 adds just the 33 bytes of its aliases. The bars between aliases and the = and ~
        // in front of some count as well, since the block takes the lists as they stand and no
        // step here splits or strips them.
        size += row.symbol.size() + row.aliases.size();
    }
    // The sum is part of the type of kAliasText, as its array length, so it must be known to the
    // compiler. The lambda is called on the spot for that reason: a value worked out when the
    // program starts could not be used there.
    return size;
}();

// The texts stand without gaps, without a mark between rows and without a closing zero; the block
// opens with acac|acre|acrescircular inch. A piece of it makes sense only together with its
// length, which the packed rows supply. Searching for an end character would run on into the next
// row's names.
inline constexpr std::array<char, kAliasTextSize> kAliasText = [] {
    // The empty braces set each character to zero, so the array has a defined value from the
    // start, as the value of a constant must have. The size was summed over the same texts that
    // are copied here, so the loops below overwrite all of these zeros.
    std::array<char, kAliasTextSize> text{};
    // One place for the whole block, not set back between rows: it is 15 after row 0, and the
    // first alias of row 1 is written there.
    std::size_t next = 0;
    // Must visit the rows in the same order as the loop that fills kPackedAliasRows. That loop
    // never looks at this text; it works out the places from the lengths alone. If a row were
    // skipped or moved here only, the build would still succeed, but the places of the rows after
    // it would point at the wrong names.
    for (const UnitAliasRow& row : kUnitAliasRows) {
        // The symbol goes first because aliasesAt is computed as the start of the row plus the
        // length of its symbol. For Hectares the block holds haha|hectare|hectares: the first two
        // characters are the symbol and the list begins at the third. With the two swapped, the
        // symbol would still read ha, but the list would come out wrong for rows whose symbol
        // differs from the start of their aliases.
        for (const std::string_view part : {row.symbol, row.aliases}) {
            // Goes byte by byte. A sign that takes several bytes, such as Å or ², comes through
            // whole, because its bytes are written next to each other in their old order.
            for (const char c : part) {
                // The last write lands on the last element, since the size was summed from these
                // same texts. Should the two loops ever differ, a write past the end is an error
                // in a constant expression and stops the build. Writing too little would not be
                // noticed: zeros would stay at the end of the block.
                text[next++] = c;
            }
        }
    }
    // The returned array becomes the initial data of a constexpr variable, so no code has to fill
    // the block when the program starts.
    return text;
}();

// A row with its texts as places in kAliasText.
struct PackedAliasRow {
    // The order of the members is part of the contract with kPackedAliasRows, which fills a row by
    // a brace list without names. A member added or moved here needs the same change there.
    CategoryId category = kNoCategory;
    // The unit's number within its category, copied unchanged. It starts again at 0 in each
    // category and so differs from the row's own place in the array: Bit has index 0 but stands in
    // row 19, after the 19 rows of Area.
    int index = -1;
    // Tells apart units of one category that share a name. In Fluids gal is listed both for index
    // 17, british, and for index 18, us; the alias text alone could not say which of the two is
    // meant.
    UnitVariant variant = UnitVariant::neutral;
    // Counted in bytes from the start of kAliasText. It is set even for a row without a symbol and
    // then equals aliasesAt: row 1 has 15 in both. The place alone therefore does not show whether
    // there is a symbol.
    std::uint16_t symbolAt = 0;
    // Zero is the one sign that a row has no symbol, as for Circular Inches or Homesteads. Check
    // it before using the text, because the character at symbolAt then already belongs to the
    // aliases.
    std::uint16_t symbolLength = 0;
    // Equals symbolAt + symbolLength, as the aliases follow their symbol directly. In row 2 the
    // symbol cmil starts at 48 and is 4 long, so the aliases start at 52. The member repeats what
    // the two before it imply, and must stay in step with them.
    std::uint16_t aliasesAt = 0;
    // The length of the whole list, bars included, not of one alias. Added to aliasesAt it gives
    // the place where the next row starts: for row 2, 52 + 26 = 78, the symbolAt of row 3. For the
    // last row the sum is the end of the block.
    std::uint16_t aliasesLength = 0;
};

// Entry i is row i of kUnitAliasRows with its texts replaced by places, so the two arrays have the
// same count and order. When a row is added or its names change, size, text and places follow by
// themselves at the next build; only the count written in the type of kUnitAliasRows has to be
// kept by hand.
inline constexpr std::array<PackedAliasRow, kUnitAliasRows.size()> kPackedAliasRows = [] {
    // Guards the casts below. A cast to 16 bits keeps just the remainder by 65,536, so a place of
    // 65,540 would silently become 4 and point into the names of row 0. Checking the total is
    // enough, because no place or length within the block can exceed it. If this ever fires, the
    // four 16-bit members and the parameters of packedText have to be widened together.
    static_assert(kAliasTextSize <= UINT16_MAX, "the alias text outgrew its 16-bit places");
    // Begins with the default members, which stand for no unit. The loop assigns each entry, so
    // none of these defaults is left in the finished table.
    std::array<PackedAliasRow, kUnitAliasRows.size()> rows{};
    // Repeats the counting done for kAliasText, but from the lengths alone. For the first six rows
    // it is 0, 15, 48, 78, 167 and 188.
    std::size_t next = 0;
    // Runs by index because the same i selects the full row to read and the packed entry to write.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Only lengths are taken from the row's two texts. A std::string_view carried over into
        // the packed row would hold an address again, and with it the relocation that the packed
        // form avoids.
        const UnitAliasRow& row = kUnitAliasRows[i];
        // The values are matched by position, so exchanging two of the four numbers at the end
        // would still compile. The casts are needed because a brace list refuses a narrowing
        // conversion, here from std::size_t to 16 bits. Traced for Hectares in row 4: next is 167,
        // the symbol ha has length 2, so the aliases start at 169, and ha|hectare|hectares is 19
        // long.
        rows[i] = {row.category,
                   row.index,
                   row.variant,
                   static_cast<std::uint16_t>(next),
                   static_cast<std::uint16_t>(row.symbol.size()),
                   static_cast<std::uint16_t>(next + row.symbol.size()),
                   static_cast<std::uint16_t>(row.aliases.size())};
        // Moves on only after the entry is stored, since the entry needs the place where its own
        // texts begin. For row 4 it goes from 167 to 167 + 2 + 19 = 188, where Homesteads starts.
        // After the last row it equals kAliasTextSize.
        next += row.symbol.size() + row.aliases.size();
    }
    // As the initial value of a constexpr variable, the result must be worked out by the compiler.
    // A read or write outside one of the arrays in this lambda would therefore fail the build
    // instead of going wrong at run time.
    return rows;
}();

// Leads from a packed row back to its texts. Place and length must be a pair from the same row,
// either the symbol's or the aliases': for Hectares, 167 and 2 give ha, while 169 and 19 give
// ha|hectare|hectares. Neither number is checked, so a mixed pair yields a piece of other names or
// reaches past the block. A length of 0 gives an empty view.
inline std::string_view packedText(std::uint16_t at, std::uint16_t length) {
    // Copies nothing: the view points into kAliasText, which lasts as long as the program, so the
    // caller may keep it. No zero character follows the text, so its data() must not be passed on
    // as a C string; build a std::string from the view for that.
    return {kAliasText.data() + at, length};
}

}  // namespace tallimer::alias_table
