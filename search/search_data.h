#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "core/conversion_data.h"
#include "query/query_answer.h"
#include "query/query_engine.h"
#include "query/unit_directory.h"
#include "query/user_tables.h"
#include "search/watched_files.h"

namespace tallimer {

// What the desktop search answers from: the user's stored settings (decimal places, grouping
// commas) and the data folder's custom conversions and currency rates. Read only, never from
// the network, and read again when one of those files has changed, so a long-running service
// answers as the window and tlm would. Not copyable: the engine points into it.
class SearchData {
  public:
    // registryFile and dataFolder as the programs' --registry and --data; empty for the
    // user's own (the environment's registry file, the folder its settings name).
    SearchData(std::filesystem::path registryFile, std::filesystem::path dataFolder);
    SearchData(const SearchData&) = delete;
    SearchData& operator=(const SearchData&) = delete;

    // Reads the files again if one has changed since they were read (a few stat calls when
    // none has).
    void refresh();

    const QueryEngine& engine() const { return *engine_; }
    const QuerySettings& settings() const { return settings_; }
    // The date line of the rates ("Jan 02 2024"); empty without rates.
    std::wstring_view ratesUpdated() const { return data_.currency.updatedText; }

  private:
    void load();

    std::filesystem::path registryFile_;
    std::filesystem::path dataFolder_;
    WatchedFiles watched_;
    UnitDirectory directory_;
    ConversionData data_;
    UserTables tables_;
    QuerySettings settings_;
    std::optional<QueryEngine> engine_;
};

}  // namespace tallimer
