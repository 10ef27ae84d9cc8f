#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace tallimer {

// What the engine needs of the user's custom conversions, one entry per picker row: entry i
// converts as result = factorAt(i) x value and shows commentAt(i) as its note.
class CustomConversions {
  public:
    virtual std::size_t size() const = 0;
    virtual double factorAt(std::size_t entry) const = 0;
    virtual std::wstring commentAt(std::size_t entry) const = 0;

  protected:
    ~CustomConversions() = default;
};

// One custom conversion given directly, for a handful of conversions held in an array.
struct CustomConversionView {
    double factor = 1.0;
    std::wstring_view comment;
};

// Custom conversions held in an array the caller owns.
class CustomConversionArray final : public CustomConversions {
  public:
    explicit CustomConversionArray(std::span<const CustomConversionView> entries)
        : entries_(entries) {}
    std::size_t size() const override { return entries_.size(); }
    double factorAt(std::size_t entry) const override { return entries_[entry].factor; }
    std::wstring commentAt(std::size_t entry) const override {
        return std::wstring(entries_[entry].comment);
    }

  private:
    std::span<const CustomConversionView> entries_;
};

// What the engine needs of the loaded currency data: the worth of one unit of each currency in
// US Dollars, in picker order, and the date line of the rates. No rates means no data loaded.
struct CurrencyRatesView {
    std::span<const double> rates;
    std::wstring_view updatedText;
};

// The user's data the Custom and Currency categories convert with. The data is not owned: it
// must outlive every conversion made with it. No custom conversions: none defined.
struct ConversionData {
    const CustomConversions* custom = nullptr;
    CurrencyRatesView currency;
};

}  // namespace tallimer
