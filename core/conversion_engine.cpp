#include "core/conversion_engine.h"

#include <cmath>
#include <string>

#include "core/number_text.h"
#include "core/unit_catalogue.h"

namespace tallimer {
namespace {

// The arithmetic below is written out operation by operation, left to right, because the
// displayed digits must be exactly those the program has always shown: 9/5 is applied as x 9
// then x 0.2, 5/9 as x 5 then x (the double nearest 1/9), and the offsets are 273 and 459.
constexpr double kOneNinth = 0.1111111111111111;

double convertTemperature(int source, int target, double v) {
    switch (source * 4 + target) {
        case 0 * 4 + 1:
            return v * 9 * 0.2 + 32;
        case 0 * 4 + 2:
            return v + 273;
        case 0 * 4 + 3:
            return v * 9 * 0.2 + 32 + 459;
        case 1 * 4 + 0:
            return (v - 32) * 5 * kOneNinth;
        case 1 * 4 + 2:
            return (v - 32) * 5 * kOneNinth + 273;
        case 1 * 4 + 3:
            return v + 459;
        case 2 * 4 + 0:
            return v - 273;
        case 2 * 4 + 1:
            return (v - 273) * 9 * 0.2 + 32;
        case 2 * 4 + 3:
            return (v - 273) * 9 * 0.2 + 32 + 459;
        case 3 * 4 + 0:
            return (v - 459 - 32) * 5 * kOneNinth;
        case 3 * 4 + 1:
            return v - 459;
        case 3 * 4 + 2:
            return (v - 459 - 32) * 5 * kOneNinth + 273;
        default:
            return v;  // same unit
    }
}

// Fuel constants: 3.785 and 4.546 litres per US and British gallon, 1.609 km per mile, and
// their quotients and reciprocals as the program stores them.
constexpr double kBritishPerUsMpg = 1.2010568031704094;  // 4.546 / 3.785
constexpr double kUsPerBritishMpg = 0.8326000879894413;  // 3.785 / 4.546
constexpr double kKilometresPerMile = 1.609;
constexpr double kUsGallonsPerLitre = 0.2642007926023778;        // 1 / 3.785
constexpr double kBritishGallonsPerLitre = 0.21997360316761988;  // 1 / 4.546
constexpr double kMilesPerKilometre = 0.6215040397762586;        // 1 / 1.609
constexpr double kLitresPerUsGallon = 3.785;
constexpr double kLitresPerBritishGallon = 4.546;

double convertFuel(int source, int target, double v) {
    if (v == 0) {
        return v;  // 0 stays 0 in every direction instead of dividing by zero
    }
    switch (source * 3 + target) {
        case 0 * 3 + 1:
            return v * kBritishPerUsMpg;
        case 0 * 3 + 2:
            return 100 / (v * kKilometresPerMile * kUsGallonsPerLitre);
        case 1 * 3 + 0:
            return v * kUsPerBritishMpg;
        case 1 * 3 + 2:
            return 100 / (v * kKilometresPerMile * kBritishGallonsPerLitre);
        case 2 * 3 + 0:
            return (100 / v) * kLitresPerUsGallon * kMilesPerKilometre;
        case 2 * 3 + 1:
            return (100 / v) * kLitresPerBritishGallon * kMilesPerKilometre;
        default:
            return v;  // same unit
    }
}

// from x value / to, multiplication first, even when source and target are the same unit.
// Only when that order overflows midway while the true result is finite (1e306 kilometres in
// miles) is another order used; every result that is finite in the literal order stays the
// same to the last bit.
double scaleByFactors(double from, double value, double to) {
    const double literal = (from * value) / to;
    if (std::isfinite(literal) || !std::isfinite(from) || !std::isfinite(value) ||
        !std::isfinite(to) || to == 0.0) {
        return literal;
    }
    if (const double divideFirst = from * (value / to); std::isfinite(divideFirst)) {
        return divideFirst;
    }
    return (from / to) * value;  // infinite as well only when the true result is out of range
}

bool isRow(int index, std::size_t rowCount) {
    return index >= 0 && static_cast<std::size_t>(index) < rowCount;
}

template <typename Char>
double parseText(std::basic_string_view<Char> text, bool useCommas) {
    if (useCommas && text.find(Char(',')) != std::basic_string_view<Char>::npos) {
        std::basic_string<Char> plain;
        plain.reserve(text.size());
        for (Char c : text) {
            if (c != Char(',')) {
                plain.push_back(c);
            }
        }
        return readNumber(std::basic_string_view<Char>(plain));
    }
    return readNumber(text);
}

}  // namespace

double ConversionEngine::parseValue(std::wstring_view text, bool useCommas) {
    return parseText(text, useCommas);
}

double ConversionEngine::parseValue(std::string_view text, bool useCommas) {
    return parseText(text, useCommas);
}

ConversionOutput ConversionEngine::convertValue(CategoryId category, int sourceIndex,
                                                int targetIndex, double value,
                                                const ConversionData& data) {
    const int source = sourceIndex < 0 ? 0 : sourceIndex;
    const int target = targetIndex < 0 ? 0 : targetIndex;
    ConversionOutput out;

    if (category == category::kTemperature || category == category::kFuel) {
        const std::span<const UnitEntry> rows = UnitCatalogue::units(category);
        if (!isRow(source, rows.size()) || !isRow(target, rows.size())) {
            return out;
        }
        out.hasOutput = true;
        out.value = category == category::kTemperature ? convertTemperature(source, target, value)
                                                       : convertFuel(source, target, value);
        out.note = rows[static_cast<std::size_t>(target)].note;
        return out;
    }

    if (category == category::kCustom) {
        const CustomConversions* entries = data.custom;
        if (entries == nullptr || entries->size() == 0) {
            out.hasOutput = true;  // nothing defined yet: the value shows unchanged
            out.value = value;
            return out;
        }
        // Only the source entry counts: each entry is a complete conversion on its own.
        if (!isRow(source, entries->size())) {
            return out;
        }
        const auto entry = static_cast<std::size_t>(source);
        out.hasOutput = true;
        out.value = entries->factorAt(entry) * value;
        out.note = entries->commentAt(entry);
        return out;
    }

    if (category == category::kCurrency) {
        const std::span<const double> rates = data.currency.rates;
        if (!isRow(source, rates.size()) || !isRow(target, rates.size())) {
            return out;  // also while no currency data is loaded
        }
        out.hasOutput = true;
        out.value = scaleByFactors(rates[static_cast<std::size_t>(source)], value,
                                   rates[static_cast<std::size_t>(target)]);
        return out;
    }

    const std::span<const UnitEntry> rows = UnitCatalogue::units(category);
    if (!isRow(source, rows.size()) || !isRow(target, rows.size())) {
        return out;  // also category 18 (none) and unknown ids
    }
    const UnitEntry& to = rows[static_cast<std::size_t>(target)];
    out.hasOutput = true;
    out.value = scaleByFactors(rows[static_cast<std::size_t>(source)].factor, value, to.factor);
    out.note = to.note;
    return out;
}

double ConversionEngine::addVat(double value, double vatRate) {
    if (vatRate == kNoVatRate) {
        return value;
    }
    return ((vatRate * value) * 0.01) + value;
}

std::wstring ConversionEngine::currencyNote(std::wstring_view updatedText) {
    std::wstring note = L"Currency conversions updated ";
    note += updatedText;
    note += L'.';
    return note;
}

}  // namespace tallimer
