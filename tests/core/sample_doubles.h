#pragma once

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace tallimer::testing {

// Positive normal doubles for a write-then-read round trip: the extremes, values about the
// edge of twelve decimals, and `count` more from a generator seeded with `seed` (any bit
// pattern of a positive normal double, and decimals at every scale), so a failure repeats.
inline std::vector<double> sampleDoubles(std::uint64_t seed, std::size_t count) {
    std::vector<double> values = {
        DBL_MIN,  DBL_MAX,  DBL_EPSILON, 1e-300, 1e300, 1e-13,     4.9e-13,
        5e-13,    4.35e-13, 1.057e-26,   0.1,    0.7,   1.0 / 3.0, 999999999999999.9,
        1e15 - 1, 1e15};
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> digits(0.0, 10.0);
    std::uniform_int_distribution<int> exponent(-300, 300);
    while (values.size() < count) {
        for (const double value : {std::bit_cast<double>(random() & 0x7FFF'FFFF'FFFF'FFFFull),
                                   digits(random) * std::pow(10.0, exponent(random))}) {
            if (std::isnormal(value)) {
                values.push_back(value);
            }
        }
    }
    return values;
}

}  // namespace tallimer::testing
