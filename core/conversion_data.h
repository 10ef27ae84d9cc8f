#pragma once

#include <span>
#include <string_view>

namespace tallimer {

// What the engine needs of one custom conversion: result = factor x value, and the comment
// shown as the note. The custom table supplies one per entry, in picker order.
struct CustomConversionView {
    double factor = 1.0;
    std::wstring_view comment;
};

// What the engine needs of the loaded currency data: the worth of one unit of each currency in
// US Dollars, in picker order, and the date line of the rates. No rates means no data loaded.
struct CurrencyRatesView {
    std::span<const double> rates;
    std::wstring_view updatedText;
};

// The user's data the Custom and Currency categories convert with. The views do not own the
// texts and numbers: they must outlive every conversion made with them.
struct ConversionData {
    std::span<const CustomConversionView> customEntries;
    CurrencyRatesView currency;
};

}  // namespace tallimer
