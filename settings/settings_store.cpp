#include "settings/settings_store.h"

#include <optional>
#include <utility>

#include "settings/settings_paths.h"

namespace tallimer {
namespace {

std::optional<std::wstring> readStoredText(const RegistryFile& registry, std::wstring_view key,
                                           std::wstring_view name) {
    std::optional<std::wstring> text = registry.text(key, name);
    if (text && text->size() > kMaxStoredTextChars) {
        return std::nullopt;
    }
    return text;
}

void readText(const RegistryFile& registry, std::wstring_view name, std::wstring& target) {
    if (auto text = readStoredText(registry, kSettingsKey, name)) {
        target = std::move(*text);
    }
}

void readInt(const RegistryFile& registry, std::wstring_view name, int& target) {
    if (auto number = registry.number(kSettingsKey, name)) {
        target = static_cast<std::int32_t>(*number);
    }
}

// Flags: a stored 1 is on, any other stored number off.
void readFlag(const RegistryFile& registry, std::wstring_view name, bool& target) {
    if (auto number = registry.number(kSettingsKey, name)) {
        target = *number == 1;
    }
}

std::uint32_t asStored(int value) {
    return static_cast<std::uint32_t>(value);
}

std::filesystem::path installFolderFrom(const RegistryFile& registry) {
    // An empty value names no folder; the next candidate is used instead.
    for (std::wstring_view name : {L"InstlDir", L"InstallDir"}) {
        if (auto folder = readStoredText(registry, kInstallerKey, name);
            folder && !folder->empty()) {
            return std::filesystem::path(*folder);
        }
    }
    return defaultDataFolder();
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path registryFile,
                             std::filesystem::path dataFolderOverride, SettingsAccess access)
    : registryFile_(std::move(registryFile)),
      dataFolderOverride_(std::move(dataFolderOverride)),
      access_(access) {}

Settings SettingsStore::loadSettings() {
    Settings settings;
    RegistryFile registry;
    registry.load(registryFile_);

    bool readable = registry.writable();
    if (readable && !registry.hasKey(kSettingsKey) && access_ == SettingsAccess::ReadWrite) {
        // First start: the key is created now, as the device does, so that saves find it.
        registry.createKey(kSettingsKey);
        readable = registry.save(registryFile_) == 0;
    }
    if (!readable) {
        settings.precision = 4;
        settings.hangUp = true;
        settings.registryRead = false;
        settings.installFolder =
            dataFolderOverride_.empty() ? defaultDataFolder() : dataFolderOverride_;
        return settings;
    }

    settings.installFolder =
        dataFolderOverride_.empty() ? installFolderFrom(registry) : dataFolderOverride_;
    readText(registry, L"URL", settings.url);
    readFlag(registry, L"ShortLabels", settings.shortLabels);
    readInt(registry, L"StartupTab", settings.startupTab);
    readFlag(registry, L"UseCommas", settings.useCommas);
    readFlag(registry, L"NewLayout", settings.newLayout);
    readFlag(registry, L"WM5OldToolbar", settings.wm5OldToolbar);
    readText(registry, L"RasConn", settings.rasConn);
    if (settings.rasConn == L"Existing Connection") {
        settings.rasConn = kInternetConnection;
    }
    readFlag(registry, L"HangUp", settings.hangUp);
    readFlag(registry, L"IsPinned", settings.isPinned);
    readInt(registry, L"Precision", settings.precision);
    // Only 2..5 decimals can be chosen; a stored value outside is taken to the nearest end.
    settings.precision =
        settings.precision < 2 ? 2 : (settings.precision > 5 ? 5 : settings.precision);
    readInt(registry, L"LastVAT", settings.lastVat);
    readText(registry, L"LastTipPercent", settings.lastTipPercent);
    readText(registry, L"TabOrder", settings.tabOrder);
    readText(registry, L"SPickOrder", settings.sPickOrder);
    readText(registry, L"DPickOrder", settings.dPickOrder);
    if (auto number = registry.number(kSettingsKey, L"LastTab")) {
        settings.lastTab = *number;
    }
    readText(registry, L"LastConv", settings.lastConv);
    return settings;
}

template <typename WriteValues>
SettingsSaveResult SettingsStore::updateKey(WriteValues&& writeValues) {
    if (access_ == SettingsAccess::ReadOnly) {
        return SettingsSaveResult::NotWritable;
    }
    // Read the file afresh so keys other parts of the program (or other programs) wrote since
    // start-up are kept.
    RegistryFile registry;
    registry.load(registryFile_);
    if (!registry.writable()) {
        return SettingsSaveResult::NotWritable;
    }
    if (!registry.hasKey(kSettingsKey)) {
        return SettingsSaveResult::NoKey;
    }
    writeValues(registry);
    return registry.save(registryFile_) == 0 ? SettingsSaveResult::Saved
                                             : SettingsSaveResult::WriteFailed;
}

SettingsSaveResult SettingsStore::saveSettings(const Settings& preferences,
                                               const ConversionState& state) {
    return updateKey([&](RegistryFile& registry) {
        const std::wstring_view key = kSettingsKey;
        registry.setText(key, L"URL", preferences.url);
        registry.setNumber(key, L"ShortLabels", preferences.shortLabels ? 1 : 0);
        registry.setNumber(key, L"StartupTab", asStored(preferences.startupTab));
        registry.setNumber(key, L"UseCommas", preferences.useCommas ? 1 : 0);
        registry.setNumber(key, L"NewLayout", preferences.newLayout ? 1 : 0);
        registry.setText(key, L"RasConn", preferences.rasConn);
        registry.setNumber(key, L"HangUp", preferences.hangUp ? 1 : 0);
        registry.setNumber(key, L"IsPinned", preferences.isPinned ? 1 : 0);
        registry.setNumber(key, L"Precision", asStored(preferences.precision));
        registry.setNumber(key, L"LastVAT", asStored(preferences.lastVat));
        registry.setText(key, L"LastTipPercent", preferences.lastTipPercent);
        registry.setText(key, L"TabOrder", formatCategoryList(state.tabOrder));
        registry.setText(key, L"SPickOrder", formatCategoryList(state.sourcePicks));
        registry.setText(key, L"DPickOrder", formatCategoryList(state.targetPicks));
        registry.setNumber(key, L"LastTab",
                           packLastTab(state.category, state.sourceIndex, state.targetIndex));
        registry.setText(key, L"LastConv",
                         std::wstring_view(state.valueText).substr(0, kMaxLastConvChars));
    });
}

SettingsSaveResult SettingsStore::saveOldToolbar(bool useOldToolbar) {
    return updateKey([&](RegistryFile& registry) {
        registry.setNumber(kSettingsKey, L"WM5OldToolbar", useOldToolbar ? 1 : 0);
    });
}

StartupState startupStateFrom(const Settings& settings) {
    StartupState state;
    state.tabOrder = parseTabOrder(settings.tabOrder);
    const PickList sources = parsePickList(settings.sPickOrder);
    const PickList targets = parsePickList(settings.dPickOrder);
    state.sourcePicks = sources.indices;
    state.targetPicks = targets.indices;
    state.last = unpackLastTab(settings.lastTab);
    state.lastConv = settings.lastConv;
    if (sources.wrongCount) {
        state.last = unpackLastTab(0);
        state.lastConv = L"0";
    }
    return state;
}

}  // namespace tallimer
