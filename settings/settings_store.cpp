#include "settings/settings_store.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>

#include "settings/settings_paths.h"

namespace tallimer {
namespace {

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
    const FileResult loaded = registry.load(registryFile_);

    FileResult readResult = FileResult::success(registryFile_);
    if (!registry.writable()) {
        // Said as "refused" or as a file that cannot be read, whatever the reason.
        readResult = FileResult::failure(loaded.code == kResultRefused ? kResultRefused : EIO,
                                         registryFile_);
    } else if (!registry.hasKey(kSettingsKey) && access_ == SettingsAccess::ReadWrite) {
        // First start: the key is created now, as the device does, so that saves find it.
        registry.createKey(kSettingsKey);
        if (FileResult saved = registry.save(registryFile_); !saved) {
            readResult = saved;
        }
    }
    settings.loadResult = readResult;
    if (!readResult.ok()) {
        applySettingDefaults(settings, true);
        settings.installFolder =
            dataFolderOverride_.empty() ? defaultDataFolder() : dataFolderOverride_;
        return settings;
    }

    settings.installFolder =
        dataFolderOverride_.empty() ? installFolderFrom(registry) : dataFolderOverride_;
    readSettings(registry, kSettingsKey, settings);
    return settings;
}

template <typename WriteValues>
FileResult SettingsStore::updateKey(WriteValues&& writeValues) {
    if (access_ == SettingsAccess::ReadOnly) {
        return FileResult::failure(kResultRefused, registryFile_);
    }
    // Read the file afresh so keys other parts of the program (or other programs) wrote since
    // start-up are kept.
    RegistryFile registry;
    (void)registry.load(registryFile_);  // what it found decides below
    if (!registry.writable()) {
        return FileResult::failure(kResultRefused, registryFile_);
    }
    if (!registry.hasKey(kSettingsKey)) {
        return FileResult::failure(ENOENT, registryFile_);
    }
    writeValues(registry);
    return registry.save(registryFile_);
}

FileResult SettingsStore::saveSettings(const Settings& preferences, const ConversionState& state) {
    Settings stored = preferences;
    stored.tabOrder = formatCategoryList(state.tabOrder);
    stored.sPickOrder = formatCategoryList(state.sourcePicks);
    stored.dPickOrder = formatCategoryList(state.targetPicks);
    stored.lastTab = packLastTab(state.category, state.sourceIndex, state.targetIndex);
    stored.lastConv = std::wstring_view(state.valueText).substr(0, kMaxLastConvChars);
    return updateKey([&](RegistryFile& registry) {
        for (const SettingDefinition& setting : kSettingsTable) {
            if (setting.save == SettingSave::WithPreferences) {
                writeSetting(registry, kSettingsKey, setting, stored);
            }
        }
    });
}

FileResult SettingsStore::saveOldToolbar(bool useOldToolbar) {
    Settings stored;
    stored.wm5OldToolbar = useOldToolbar;
    return updateKey([&](RegistryFile& registry) {
        writeSetting(registry, kSettingsKey, *findSetting(L"WM5OldToolbar"), stored);
    });
}

StartupState startupStateFrom(const Settings& settings) {
    StartupState state;
    state.tabOrder = parseTabOrder(settings.tabOrder);
    const PickList sources = parsePickList(settings.sPickOrder);
    const PickList targets = parsePickList(settings.dPickOrder);
    state.sourcePicks = sources.indices;
    state.targetPicks = targets.indices;
    // A negative index names no unit in any category (a hand-edited registry): the first unit.
    for (std::size_t slot = 0; slot < state.sourcePicks.size(); ++slot) {
        state.sourcePicks[slot] = std::max(state.sourcePicks[slot], 0);
        state.targetPicks[slot] = std::max(state.targetPicks[slot], 0);
    }
    state.last = unpackLastTab(settings.lastTab);
    state.lastConv = settings.lastConv;
    if (sources.wrongCount) {
        // The source picks cannot be trusted: neither can the conversion they belong to.
        state.last = unpackLastTab(0);
        state.lastConv = L"0";
    }
    return state;
}

}  // namespace tallimer
