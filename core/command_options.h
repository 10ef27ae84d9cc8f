#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace tallimer {

// What the programs' command lines share: options written "--name VALUE" or "--name=VALUE",
// and whole numbers within bounds. Each program words its own messages.

// `arg` reads as an option: "-" and at least one more character, but no negative number
// ("-40", "-.5") and no arrow ("->"), which are words of a query.
bool looksLikeOption(std::string_view arg);

// `arg` is option `name`, alone or with "=VALUE".
bool isOption(std::string_view arg, std::string_view name);

enum class OptionValue {
    Other,    // args[index] is not option `name`; index unchanged
    Taken,    // `value` set; index moved past the option and its value
    Missing,  // "--name" last on the line; index unchanged
};

// Option `name` at args[index] with its value, attached ("--name=VALUE") or the next argument.
OptionValue takeOptionValue(std::span<const std::string_view> args, std::size_t& index,
                            std::string_view name, std::string_view& value);

// The first of `names` that args[index] is, taken as takeOptionValue takes it; `name` says
// which (Other: none of them).
OptionValue takeOneOfOptions(std::span<const std::string_view> args, std::size_t& index,
                             std::initializer_list<std::string_view> names, std::string_view& name,
                             std::string_view& value);

// A whole number written in decimal digits alone (a leading minus allowed) from lowest to
// highest; nothing for anything else, an empty text included.
std::optional<int> parseBoundedInt(std::string_view text, int lowest, int highest);

// Two such numbers joined at the first of `separators` ("5.1", "240x320").
std::optional<std::pair<int, int>> parseBoundedIntPair(std::string_view text,
                                                       std::string_view separators, int lowest,
                                                       int highest);

}  // namespace tallimer
