/*
 * Combines the parts of a mixed value into one number and splits a number back into parts such as
 * feet and inches. Both directions work from the catalogue factors, where a larger unit has a
 * larger factor. The unit lists are expected largest first, which sortLargestFirst provides, and
 * must not be empty when a value is combined or formatted.
 */
#include "query/mixed_units.h"

#include <algorithm>
#include <cmath>

#include "core/conversion_engine.h"
#include "core/number_formatter.h"
#include "core/number_text.h"
#include "core/unit_catalogue.h"
#include "query/alias_index.h"

namespace tallimer {
namespace {

double factorOf(CategoryId category, int index) {
    const UnitEntry* unit = UnitCatalogue::unitAt(category, index);
    return unit != nullptr ? unit->factor : 1.0;
}

// How many of the smaller unit make one of the larger, snapped to a whole number when the
// factors say one within rounding (0.3048 / 0.0254 is 12 give or take the last bit).
double ratio(double larger, double smaller) {
    const double exact = larger / smaller;
    const double whole = std::round(exact);
    return std::abs(exact - whole) <= 1e-9 * exact ? whole : exact;
}

// Beyond this many steps of the last place a double no longer counts them exactly.
constexpr double kMaxSteps = 9007199254740992.0;  // 2^53

std::string grouped(std::string text, bool useCommas) {
    if (useCommas) {
        NumberFormatter::insertGrouping(text);
    }
    return text;
}

}  // namespace

bool isMixableCategory(CategoryId category) {
    return category == category::kLength || category == category::kWeight ||
           category == category::kFluids || category == category::kVolume;
}

void sortLargestFirst(CategoryId category, std::vector<int>& units) {
    std::stable_sort(units.begin(), units.end(), [category](int a, int b) {
        return factorOf(category, a) > factorOf(category, b);
    });
}

// Each unit must hold a whole number, at least 2, of the next one. Feet and inches pass with 12;
// metres and feet fail with about 3.28, and a repeated unit fails with 1.
bool goTogether(CategoryId category, std::span<const int> units) {
    if (!isMixableCategory(category) || units.size() < 2) {
        return false;
    }
    for (std::size_t i = 1; i < units.size(); ++i) {
        const double steps = ratio(factorOf(category, units[i - 1]), factorOf(category, units[i]));
        if (steps < 2 || steps != std::floor(steps)) {
            return false;
        }
    }
    return true;
}

// The result is in the first unit: 5 ft 6 in gives 5 + 6 * 0.0254 / 0.3048 = 5.5. There must be a
// value for each unit.
double mixedSourceValue(CategoryId category, std::span<const int> units,
                        std::span<const double> values) {
    const double first = factorOf(category, units.front());
    double total = values.front();
    for (std::size_t i = 1; i < units.size(); ++i) {
        total += values[i] * factorOf(category, units[i]) / first;
    }
    return total;
}

std::string formatMixedUnits(CategoryId category, int sourceIndex, double value,
                             std::span<const int> units, int decimals, bool useCommas,
                             const ConversionData& data) {
    const int last = units.back();
    const ConversionOutput inLast =
        ConversionEngine::convertValue(category, sourceIndex, last, value, data);
    const double scale = std::pow(10.0, decimals);
    // Rounding comes before the split so that a carry reaches the larger units: 71.96 in without
    // decimals becomes 72 steps and then 6 ft 0 in, not 5 ft 12 in.
    double steps = std::round(std::abs(inLast.value) * scale);  // of the last place
    if (!inLast.hasOutput || !std::isfinite(steps) || steps >= kMaxSteps) {
        return {};
    }
    // The split runs on the absolute value, so the sign is written once in front, and dropped when
    // the value rounds to zero.
    std::string text = inLast.value < 0 && steps > 0 ? "-" : "";
    const double lastFactor = factorOf(category, last);
    for (std::size_t i = 0; i + 1 < units.size(); ++i) {
        const double perUnit = ratio(factorOf(category, units[i]), lastFactor) * scale;
        const double count = std::floor(steps / perUnit);
        // What is left passes to the next smaller unit: 66 steps at 12 each give 5 and leave 6.
        // The lower bound of 0 stops a rounding error from making the rest negative.
        steps = std::max(0.0, steps - count * perUnit);
        // Larger units with a count of zero are left out, while the last unit is written even at
        // zero, so the text always holds a number.
        if (count > 0) {
            text += grouped(formatFixed(count, 0), useCommas) + " " +
                    mixedUnitName(category, units[i]) + " ";
        }
    }
    text += grouped(formatFixed(steps / scale, decimals), useCommas) + " " +
            mixedUnitName(category, last);
    return text;
}

std::string mixedUnitName(CategoryId category, int index) {
    const std::string_view symbol = unitSymbol(category, index);
    if (!symbol.empty()) {
        return std::string(symbol);
    }
    const UnitEntry* unit = UnitCatalogue::unitAt(category, index);
    return unit != nullptr ? narrowAscii(unit->name) : std::string();
}

}  // namespace tallimer
