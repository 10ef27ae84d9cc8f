// The query engine over any typed text: whatever is typed is answered or refused without harm,
// as one text and as command-line words (split at NUL bytes), under settings taken from the
// first byte. A refusal's message never carries a control character, and an answer has its
// results.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "query/display_text.h"
#include "query/query_engine.h"

namespace {

// Traps when an answer breaks its promise: success without a target, or a refusal line that
// escapeControls would change. Summaries and notes are built only to exercise their code; their
// text is not compared.
void check(const tallimer::QueryAnswer& answer) {
    if (answer.ok()) {
        if (answer.targets.empty()) {
            __builtin_trap();
        }
        for (const tallimer::QueryTarget& target : answer.targets) {
            (void)answer.summary(target);
            (void)target.note();
        }
        return;
    }
    for (const tallimer::RefusalLine& line : answer.refusal.lines) {
        if (tallimer::escapeControls(line.text) != line.text) {
            __builtin_trap();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte chooses the settings, so an empty input has nothing to read there.
    if (size == 0) {
        return 0;
    }
    static const tallimer::UnitDirectory directory = [] {
        tallimer::UnitDirectory names = tallimer::builtInUnitDirectory();
        // The last name holds an escape character, so a refusal that quotes it unescaped trips the
        // trap in check.
        names.category(tallimer::category::kCurrency)->unitNames = {
            "US Dollars", "Euro", "British Pounds", "Swedish Kronor", "Ctl\x1b[31m"};
        tallimer::DirectoryCategory& custom = *names.category(tallimer::category::kCustom);
        custom.unitNames = {"Cups in jar", "Grams"};
        custom.targetNames = {"Grams", "Cups in jar"};
        return names;
    }();
    static const double rates[] = {1.0, 1.1, 1.3, 0.1, 2.0};
    // A conversion and its reverse, 0.004 being 1 / 250, just as the two custom names stand in
    // swapped order above.
    static const tallimer::CustomConversionView entries[] = {{250.0, L""}, {0.004, L""}};
    static const tallimer::CustomConversionArray custom(entries);
    tallimer::ConversionData conversion;
    conversion.currency = {rates, L"today"};
    conversion.custom = &custom;
    const tallimer::QueryEngine engine(directory, conversion);

    // The settings share bits of this byte, so they do not vary independently. For example 0xD5
    // (213) gives precision 3, commas on, British off, significant style with 10 digits, and
    // category 15.
    const std::uint8_t flags = data[0];
    tallimer::QuerySettings settings;
    settings.precision = 2 + flags % 4;
    settings.useCommas = (flags & 0x04) != 0;
    settings.british = (flags & 0x08) != 0;
    settings.digits.style = (flags & 0x30) == 0x10   ? tallimer::ResultDigits::Style::significant
                            : (flags & 0x30) == 0x20 ? tallimer::ResultDigits::Style::exact
                                                     : tallimer::ResultDigits::Style::display;
    settings.digits.significant = 1 + flags % 17;
    // A category is fixed only when both top bits are set; other bytes leave the search open to
    // all of them.
    settings.onlyCategory = (flags & 0xc0) == 0xc0 ? flags % 18 : tallimer::kNoCategory;

    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    check(engine.answerText(text, settings));
    std::vector<std::string_view> words;
    // With <= an empty last word is kept: "a" and a NUL give "a" and "", and empty text gives one
    // empty word. When no NUL is left, min makes end the text's size, so start passes it and the
    // loop stops. The words are views into text, which must outlive them.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\0', start), text.size());
        words.push_back(std::string_view(text).substr(start, end - start));
        start = end + 1;
    }
    check(engine.answerArguments(words, settings));
    if (words.size() >= 2) {
        check(engine.answerEveryUnit(words[0], words[1], settings));
    }
    return 0;
}
