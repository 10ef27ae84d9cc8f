/*
 * Reads options and bounded whole numbers from command line arguments without printing anything. A
 * caller walks the arguments with an index; takeOptionValue moves it only when an option and its
 * value were both read, so after any other result the caller still stands on the same argument.
 */
#include "core/command_options.h"

#include <charconv>

namespace tallimer {

bool looksLikeOption(std::string_view arg) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // A lone "-" fails the length test and stays an ordinary word, while "--" passes as an option.
    return arg.size() >= 2 && arg[0] == '-' && !isDigit(arg[1]) && arg[1] != '.' && arg != "->";
}

bool isOption(std::string_view arg, std::string_view name) {
    // The character after the name must be "=", so "--vatx" is not taken for "--vat".
    return arg == name ||
           (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=');
}

OptionValue takeOptionValue(std::span<const std::string_view> args, std::size_t& index,
                            std::string_view name, std::string_view& value) {
    const std::string_view arg = args[index];
    if (!isOption(arg, name)) {
        return OptionValue::Other;
    }
    if (arg != name) {
        // "--sig=3" gives "3"; "--sig=" gives an empty value that still counts as taken.
        value = arg.substr(name.size() + 1);
        ++index;
        return OptionValue::Taken;
    }
    if (index + 1 >= args.size()) {
        return OptionValue::Missing;
    }
    // The next argument is taken whatever it looks like, even with a leading dash.
    value = args[index + 1];
    index += 2;
    return OptionValue::Taken;
}

OptionValue takeOneOfOptions(std::span<const std::string_view> args, std::size_t& index,
                             std::initializer_list<std::string_view> names, std::string_view& name,
                             std::string_view& value) {
    for (const std::string_view candidate : names) {
        const OptionValue found = takeOptionValue(args, index, candidate, value);
        // Missing also ends the search, with name set so the caller can say which option lacks its
        // value.
        if (found != OptionValue::Other) {
            name = candidate;
            return found;
        }
    }
    return OptionValue::Other;
}

std::optional<int> parseBoundedInt(std::string_view text, int lowest, int highest) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects "12x", and ec catches numbers too large for int.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < lowest ||
        value > highest) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::pair<int, int>> parseBoundedIntPair(std::string_view text,
                                                       std::string_view separators, int lowest,
                                                       int highest) {
    const std::size_t at = text.find_first_of(separators);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<int> first = parseBoundedInt(text.substr(0, at), lowest, highest);
    // A second separator lands in this half and fails the parse: "1.2.3" leaves "2.3".
    const std::optional<int> second = parseBoundedInt(text.substr(at + 1), lowest, highest);
    if (!first || !second) {
        return std::nullopt;
    }
    return std::pair{*first, *second};
}

}  // namespace tallimer
