#pragma once

#include <string>
#include <string_view>

#include "core/category_id.h"
#include "core/conversion_data.h"

namespace tallimer {

// One conversion's outcome. Without output the screen keeps what it shows.
struct ConversionOutput {
    bool hasOutput = false;
    double value = 0.0;
    std::wstring note;
};

// Reads the value text and converts between two units of a category. Keeps no state.
class ConversionEngine {
  public:
    // The number the value text denotes; with useCommas every "," is dropped first, otherwise
    // a comma ends the number. Text that does not begin with a number reads as 0.
    static double parseValue(std::wstring_view text, bool useCommas);
    static double parseValue(std::string_view text, bool useCommas);

    // Converts value from the source row to the target row of the category. A negative index
    // counts as 0 (the picker's "nothing selected"); an index past the rows gives no output.
    static ConversionOutput convertValue(CategoryId category, int sourceIndex, int targetIndex,
                                         double value, const ConversionData& data = {});

    // The value with VAT at vatRate percent; a rate of exactly 1.0 marks "No VAT".
    static double addVat(double value, double vatRate);

    // The note line shown for Currency: "Currency conversions updated <updatedText>."
    static std::wstring currencyNote(std::wstring_view updatedText);

    // The "No VAT" rate marker.
    static constexpr double kNoVatRate = 1.0;
};

}  // namespace tallimer
