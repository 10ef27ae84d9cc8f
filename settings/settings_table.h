#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "settings/settings.h"

namespace tallimer {

class RegistryFile;

// Where a field of the record lives; its type is the kind of value stored: a flag (1 on,
// anything else off), a signed or an unsigned number, or a text.
using SettingField = std::variant<bool Settings::*, int Settings::*, std::uint32_t Settings::*,
                                  std::wstring Settings::*>;

enum class SettingSave {
    WithPreferences,  // written by every save of the preferences, in table order
    OnItsOwn,         // written only when the user changes it (saveOldToolbar)
};

// One setting: its registry name, its field, its default, what a stored value may be, and
// what an unreadable registry file leaves it at.
struct SettingDefinition {
    std::wstring_view name;
    SettingField field;
    std::int64_t defaultNumber = 0;  // flags and numbers
    std::wstring_view defaultText;   // texts
    // Numbers: a stored value outside is taken to the nearest end.
    int minimum = std::numeric_limits<int>::min();
    int maximum = std::numeric_limits<int>::max();
    // Texts: a stored value that reads as the default instead (a retired choice).
    std::wstring_view retiredText;
    // The value taken when the registry file cannot be read; otherwise the default.
    std::optional<std::int64_t> unreadableNumber;
    SettingSave save = SettingSave::WithPreferences;
};

// Every setting in the order a save writes them.
extern const std::span<const SettingDefinition> kSettingsTable;

// The setting of a registry name, or nullptr.
const SettingDefinition* findSetting(std::wstring_view name);

// Sets every field to its default, or to the value an unreadable registry file leaves.
void applySettingDefaults(Settings& settings, bool registryUnreadable);
// Reads every setting the key holds; a missing value or one of the wrong type keeps what the
// record has.
void readSettings(const RegistryFile& registry, std::wstring_view key, Settings& settings);
// A stored text, or nothing when it is missing, of another type or too long to be read.
std::optional<std::wstring> readStoredText(const RegistryFile& registry, std::wstring_view key,
                                           std::wstring_view name);
// Writes one setting's value from the record.
void writeSetting(RegistryFile& registry, std::wstring_view key, const SettingDefinition& setting,
                  const Settings& settings);

// Texts are read into a 512-byte buffer of two-byte characters: longer stored texts cannot be
// read and take their defaults.
inline constexpr std::size_t kMaxStoredTextChars = 255;

}  // namespace tallimer
