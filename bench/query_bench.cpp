// Resolves and converts many queries through the query engine and prints queries per second,
// beside the same conversions named by their catalogue names as VALUE FROM TO (the classic
// exact-name path) in the same run. Run by bench_query.sh.
//
// Usage: query_bench [QUERIES]   (default 100000)
// Prints: "<queries> <query seconds> <exact-name seconds>" after a check that both paths give
// the same result texts. The seconds are this thread's CPU time, the steadier figure on a busy
// machine.

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "query/query_engine.h"

namespace {

struct Work {
    const char* query;  // as a user types it
    const char* value;  // the same conversion by catalogue names
    const char* from;
    const char* to;
};

// A mix of what people type: symbols, plain words, separators, currency codes, several forms
// of each; one target each so both paths do the same conversions.
constexpr Work kWork[] = {
    {"10 km to mi", "10", "Kilometers", "Miles"},
    {"10km mi", "10", "Kilometers", "Miles"},
    {"5.5 ft in cm", "5.5", "Feet", "Centimeters"},
    {"100 °F °C", "100", "Degrees Fahrenheit", "Degrees Celcius"},
    {"37 C to F", "37", "Degrees Celcius", "Degrees Fahrenheit"},
    {"1 gal l", "1", "Gallons (US)", "Liters"},
    {"2 cups -> ml", "2", "Cups (US)", "Milliliters"},
    {"12 oz g", "12", "Ounces", "Grams"},
    {"150 lbs kg", "150", "Pounds", "Kilogram"},
    {"60 mph km/h", "60", "Miles/hour", "Kilometers/hour"},
    {"30 mpg l/100km", "30", "Miles/Gallon (US)", "Liters/100 KM"},
    {"32 psi kPa", "32", "Pounds/sq inch", "Kilopascals"},
    {"1500 sqft m2", "1500", "Square feet", "Square meters"},
    {"3 ac ha", "3", "Acres", "Hectares"},
    {"100 kWh BTU", "100", "Kilowatt-hours", "BTUs"},
    {"250 hp kW", "250", "HP (electric)", "Kilowatts"},
    {"40 N·m lbf·ft", "40", "Newton-meters", "Pound-feet"},
    {"4 GB MB", "4", "Gigabyte", "Megabyte"},
    {"90 deg rad", "90", "Degrees", "Radians"},
    {"100 USD to EUR", "100", "US Dollars", "Euro"},
    {"50 € in $", "50", "Euro", "US Dollars"},
    {"1.5e3 m = ft", "1.5e3", "Meters", "Feet"},
    {"3/4 in mm", "0.75", "Inches", "Millimeters"},
    {"8 kilometres to miles", "8", "Kilometers", "Miles"},
};

double threadCpuSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::string resultOf(const tallimer::QueryAnswer& answer) {
    return answer.ok() && !answer.targets.empty() ? answer.targets.front().resultText : "refused";
}

}  // namespace

int main(int argc, char** argv) {
    const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 100000;
    if (count <= 0) {
        std::fprintf(stderr, "usage: query_bench [QUERIES]\n");
        return 2;
    }
    tallimer::UnitDirectory directory = tallimer::builtInUnitDirectory();
    directory.category(tallimer::category::kCurrency)->unitNames = {"US Dollars", "Euro",
                                                                    "British Pounds"};
    static const double rates[] = {1.0, 1.094, 1.262};
    tallimer::ConversionData data;
    data.currency = {rates, L"Jan 02 2024"};
    const tallimer::QueryEngine engine(directory, data);
    const tallimer::QuerySettings settings;

    // Both paths must really convert, and agree.
    for (const Work& work : kWork) {
        const std::string_view words[] = {work.value, work.from, work.to};
        const std::string typed = resultOf(engine.answerText(work.query, settings));
        const std::string named = resultOf(engine.answerArguments(words, settings));
        if (typed != named || typed == "refused") {
            std::fprintf(stderr, "\"%s\" gives %s, the catalogue names %s\n", work.query,
                         typed.c_str(), named.c_str());
            return 1;
        }
    }

    constexpr long kKinds = static_cast<long>(std::size(kWork));
    std::size_t checksum = 0;
    const double queryStart = threadCpuSeconds();
    for (long i = 0; i < count; ++i) {
        checksum += engine.answerText(kWork[i % kKinds].query, settings).targets.size();
    }
    const double queryEnd = threadCpuSeconds();
    for (long i = 0; i < count; ++i) {
        const Work& work = kWork[i % kKinds];
        const std::string_view words[] = {work.value, work.from, work.to};
        checksum += engine.answerArguments(words, settings).targets.size();
    }
    const double namedEnd = threadCpuSeconds();
    if (checksum != static_cast<std::size_t>(2 * count)) {
        std::fprintf(stderr, "some queries gave no answer\n");
        return 1;
    }
    std::printf("%ld %.6f %.6f\n", count, queryEnd - queryStart, namedEnd - queryEnd);
    return 0;
}
