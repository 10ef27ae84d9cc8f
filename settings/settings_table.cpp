/*
 * Drives the defaults, reading and writing of the settings record from one table, so that a
 * setting is described by its row instead of by code in each step. A row holds a pointer to a
 * member of Settings, and std::visit picks the handling by that pointer's type. A Settings object
 * fills itself with defaults when constructed; readSettings then overwrites what the key holds, so
 * it needs a record that already has values. writeSetting handles one row and leaves the choice of
 * rows, and the saving of the file, to its caller.
 */
#include "settings/settings_table.h"

#include <algorithm>
#include <utility>

#include "settings/registry_file.h"

namespace tallimer {
namespace {

// Merges several lambdas into one object whose call operators overload each other, so std::visit
// can choose by the type of member pointer. A field type without a matching lambda fails to
// compile instead of being skipped.
template <typename... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
// Spelled out for compilers without deduction for aggregates (clang 14).
template <typename... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

}  // namespace

namespace {

// The type of the member pointer decides which alternative of the variant is stored, and with it
// how the setting is read and written later. The default is held as 1 or 0.
constexpr SettingDefinition flagSetting(std::wstring_view name, bool Settings::*field,
                                        bool defaultOn) {
    SettingDefinition setting;
    setting.name = name;
    setting.field = field;
    setting.defaultNumber = defaultOn ? 1 : 0;
    return setting;
}

constexpr SettingDefinition numberSetting(std::wstring_view name, int Settings::*field,
                                          int defaultValue) {
    SettingDefinition setting;
    setting.name = name;
    setting.field = field;
    setting.defaultNumber = defaultValue;
    return setting;
}

// The default stays 0, which unpackLastTab reads as category 0 with both indices 0.
constexpr SettingDefinition packedSetting(std::wstring_view name, std::uint32_t Settings::*field) {
    SettingDefinition setting;
    setting.name = name;
    setting.field = field;
    return setting;
}

constexpr SettingDefinition textSetting(std::wstring_view name, std::wstring Settings::*field,
                                        std::wstring_view defaultText) {
    SettingDefinition setting;
    setting.name = name;
    setting.field = field;
    setting.defaultText = defaultText;
    return setting;
}

// Like the helpers below, works on a copy and returns it, so calls can be nested around one row:
// Precision is built by numberSetting, then given its range, then its unreadable value.
constexpr SettingDefinition withRange(SettingDefinition setting, int minimum, int maximum) {
    setting.minimum = minimum;
    setting.maximum = maximum;
    return setting;
}

constexpr SettingDefinition withRetiredText(SettingDefinition setting, std::wstring_view retired) {
    setting.retiredText = retired;
    return setting;
}

// Needed where an unreadable file must not give the ordinary default: Precision is normally 5 but
// becomes 4 then, and HangUp changes from off to on.
constexpr SettingDefinition withUnreadableValue(SettingDefinition setting, std::int64_t value) {
    setting.unreadableNumber = value;
    return setting;
}

constexpr SettingDefinition savedOnItsOwn(SettingDefinition setting) {
    setting.save = SettingSave::OnItsOwn;
    return setting;
}

// Not constexpr: clang 14 cannot assign a std::variant member in a constant expression.
const SettingDefinition kSettings[] = {
    textSetting(L"URL", &Settings::url, kDefaultUpdateUrl),
    flagSetting(L"ShortLabels", &Settings::shortLabels, false),
    numberSetting(L"StartupTab", &Settings::startupTab, -1),
    flagSetting(L"UseCommas", &Settings::useCommas, false),
    flagSetting(L"NewLayout", &Settings::newLayout, true),
    savedOnItsOwn(flagSetting(L"WM5OldToolbar", &Settings::wm5OldToolbar, false)),
    // The retired dial-up choice is taken as the default connection.
    withRetiredText(textSetting(L"RasConn", &Settings::rasConn, kInternetConnection),
                    L"Existing Connection"),
    withUnreadableValue(flagSetting(L"HangUp", &Settings::hangUp, false), 1),
    flagSetting(L"IsPinned", &Settings::isPinned, true),
    // Only 2..5 decimals can be chosen.
    withUnreadableValue(withRange(numberSetting(L"Precision", &Settings::precision, 5), 2, 5), 4),
    numberSetting(L"LastVAT", &Settings::lastVat, 0),
    textSetting(L"LastTipPercent", &Settings::lastTipPercent, L"15.0"),
    textSetting(L"TabOrder", &Settings::tabOrder, L""),
    textSetting(L"SPickOrder", &Settings::sPickOrder, L""),
    textSetting(L"DPickOrder", &Settings::dPickOrder, L""),
    packedSetting(L"LastTab", &Settings::lastTab),
    textSetting(L"LastConv", &Settings::lastConv, L"0"),
};

}  // namespace

// The span copies nothing; it views the static array above. The extern declaration in the header
// is what makes this const visible to other source files.
const std::span<const SettingDefinition> kSettingsTable = kSettings;

Settings::Settings() {
    applySettingDefaults(*this, false);
}

// The pointer leads into the static table, so it stays valid and must not be freed. saveOldToolbar
// dereferences the result directly, so its name must keep a row.
const SettingDefinition* findSetting(std::wstring_view name) {
    for (const SettingDefinition& setting : kSettingsTable) {
        if (registryNamesEqual(setting.name, name)) {
            return &setting;
        }
    }
    return nullptr;
}

std::optional<std::wstring> readStoredText(const RegistryFile& registry, std::wstring_view key,
                                           std::wstring_view name) {
    std::optional<std::wstring> text = registry.text(key, name);
    // A text that is too long is dropped whole, not cut: 255 characters are returned, 256 give
    // nothing.
    if (text && text->size() > kMaxStoredTextChars) {
        return std::nullopt;
    }
    return text;
}

void applySettingDefaults(Settings& settings, bool registryUnreadable) {
    for (const SettingDefinition& setting : kSettingsTable) {
        // The optional is tested for being present, not for its value, so a substitute of 0 would
        // also count. Text rows get a number here too, but their branch ignores it.
        const std::int64_t number = registryUnreadable && setting.unreadableNumber
                                        ? *setting.unreadableNumber
                                        : setting.defaultNumber;
        std::visit(Overloaded{
                       [&](bool Settings::*flag) { settings.*flag = number != 0; },
                       [&](int Settings::*value) { settings.*value = static_cast<int>(number); },
                       [&](std::uint32_t Settings::*value) {
                           settings.*value = static_cast<std::uint32_t>(number);
                       },
                       [&](std::wstring Settings::*text) {
                           settings.*text = std::wstring(setting.defaultText);
                       },
                   },
                   setting.field);
    }
}

void readSettings(const RegistryFile& registry, std::wstring_view key, Settings& settings) {
    for (const SettingDefinition& setting : kSettingsTable) {
        std::visit(
            Overloaded{
                [&](bool Settings::*flag) {
                    if (auto number = registry.number(key, setting.name)) {
                        settings.*flag = *number == 1;
                    }
                },
                [&](int Settings::*value) {
                    if (auto number = registry.number(key, setting.name)) {
                        // Undoes the unsigned form writeSetting stores: 4294967295 becomes -1
                        // again, the default of StartupTab.
                        settings.*value = static_cast<std::int32_t>(*number);
                    }
                    // Must follow the signed conversion: for Precision, 4294967295 is first -1 and
                    // then 2, not 5. Rows without a range of their own have the limits of int, so
                    // clamping leaves them unchanged.
                    settings.*value = std::clamp(settings.*value, setting.minimum, setting.maximum);
                },
                [&](std::uint32_t Settings::*value) {
                    if (auto number = registry.number(key, setting.name)) {
                        settings.*value = *number;
                    }
                },
                [&](std::wstring Settings::*text) {
                    if (auto stored = readStoredText(registry, key, setting.name)) {
                        settings.*text = std::move(*stored);
                    }
                    // Compares the whole text exactly, after reading, so the retired choice is
                    // replaced in the record while the registry keeps it until the next save.
                    if (!setting.retiredText.empty() && settings.*text == setting.retiredText) {
                        settings.*text = std::wstring(setting.defaultText);
                    }
                },
            },
            setting.field);
    }
}

void writeSetting(RegistryFile& registry, std::wstring_view key, const SettingDefinition& setting,
                  const Settings& settings) {
    std::visit(Overloaded{
                   [&](bool Settings::*flag) {
                       registry.setNumber(key, setting.name, settings.*flag ? 1 : 0);
                   },
                   [&](int Settings::*value) {
                       // Negative numbers are stored as their unsigned 32-bit form, so -1 is
                       // written as 4294967295.
                       registry.setNumber(key, setting.name,
                                          static_cast<std::uint32_t>(settings.*value));
                   },
                   [&](std::uint32_t Settings::*value) {
                       registry.setNumber(key, setting.name, settings.*value);
                   },
                   [&](std::wstring Settings::*text) {
                       registry.setText(key, setting.name, settings.*text);
                   },
               },
               setting.field);
}

}  // namespace tallimer
