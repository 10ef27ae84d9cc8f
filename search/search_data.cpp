/*
 * Loads the settings, custom conversions and currency rates into members that one query engine
 * then answers from. The constructor loads once; refresh() repeats the whole load, but only after
 * a watched file has changed.
 */
#include "search/search_data.h"

#include "currency/currency_table.h"
#include "custom/custom_table.h"
#include "settings/settings_paths.h"
#include "settings/settings_store.h"

namespace tallimer {

SearchData::SearchData(std::filesystem::path registryFile, std::filesystem::path dataFolder)
    : registryFile_(resolveRegistryPath(registryFile)), dataFolder_(std::move(dataFolder)) {
    load();
}

void SearchData::refresh() {
    if (watched_.changed()) {
        load();
    }
}

void SearchData::load() {
    watched_.clear();
    watched_.add(registryFile_);
    SettingsStore store(registryFile_, dataFolder_, SettingsAccess::ReadOnly);
    const Settings settings = store.loadSettings();
    settings_ = QuerySettings{};
    settings_.precision = settings.precision;
    settings_.useCommas = settings.useCommas;
    // The desktop shows no refusals, so nobody would read the nearest names.
    settings_.suggestNames = false;

    const std::filesystem::path& folder = settings.installFolder;
    // The folder comes from the settings just read, so a changed setting moves the watch along
    // with it.
    watched_.add(folder / kCustomFileName);
    watched_.add(folder / kCurrencyFileName);
    directory_ = builtInUnitDirectory();
    (void)loadUserTables(folder, tables_, directory_, data_);  // no rates: no Currency answers
    // Comes last because the engine points into directory_ and data_.
    engine_.emplace(directory_, data_);
}

}  // namespace tallimer
