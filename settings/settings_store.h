#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/category_id.h"
#include "settings/registry_file.h"
#include "settings/settings_lists.h"
#include "settings/settings_table.h"
#include "storage/file_result.h"

namespace tallimer {

// Where the settings live: the key of the program and the installer's key, in the registry file.
inline constexpr std::wstring_view kSettingsKey = L"HKEY_LOCAL_MACHINE\\Software\\Quenby\\TLM";
inline constexpr std::wstring_view kInstallerKey =
    L"HKEY_LOCAL_MACHINE\\Software\\Apps\\Quenby Software Tallimer";

// The screen's state that a save stores besides the preferences.
struct ConversionState {
    CategoryList tabOrder = builtInTabOrder();
    CategoryList sourcePicks{};  // per category, the last source unit index
    CategoryList targetPicks{};  // per category, the last target unit index
    CategoryId category = kNoCategory;
    int sourceIndex = 0;  // current selections of the two pickers
    int targetIndex = 0;
    std::wstring valueText = L"0";  // the value box; at most 254 characters are kept
};

// What the screen starts from, worked out from the stored lists and last conversion.
struct StartupState {
    CategoryList tabOrder = builtInTabOrder();
    CategoryList sourcePicks{};
    CategoryList targetPicks{};
    LastConversion last;
    std::wstring lastConv = L"0";
};

// Applies the stored tab order and pick lists; a "SPickOrder" of the wrong length also drops
// the last conversion (category 0, indices 0, value "0").
StartupState startupStateFrom(const Settings& settings);

enum class SettingsAccess {
    ReadWrite,  // the desktop program: creates its key on first start
    ReadOnly,   // tlm and other readers: never write the registry file
};

class SettingsStore {
  public:
    // registryFile: the resolved path (resolveRegistryPath). dataFolderOverride: --data DIR,
    // empty when not given.
    SettingsStore(std::filesystem::path registryFile, std::filesystem::path dataFolderOverride = {},
                  SettingsAccess access = SettingsAccess::ReadWrite);

    // Reads every value; missing values or values of the wrong type take their defaults. On a
    // first start (no settings key) the key is created. When the registry file exists but
    // cannot be read as one, or the missing key cannot be created, loading falls back: Precision
    // 4, HangUp 1, the default installation folder, every other value its default; the
    // record's loadResult then says why.
    Settings loadSettings();

    // Writes the preferences and the screen's state (everything but "WM5OldToolbar"), keeping
    // every other key and value in the file. Saves nothing when the settings key is missing
    // (ENOENT); a file that is not ours or read-only access is refused (kResultRefused); a
    // failed rewrite gives the system's error and leaves the previous file unchanged.
    FileResult saveSettings(const Settings& preferences, const ConversionState& state);

    // Writes "WM5OldToolbar" alone (the General Settings dialog, when the user changes it).
    FileResult saveOldToolbar(bool useOldToolbar);

    const std::filesystem::path& registryFile() const { return registryFile_; }

  private:
    template <typename WriteValues>
    FileResult updateKey(WriteValues&& writeValues);

    std::filesystem::path registryFile_;
    std::filesystem::path dataFolderOverride_;
    SettingsAccess access_;
};

// The text of a value box longer than a stored "LastConv" may be is cut to this length.
inline constexpr std::size_t kMaxLastConvChars = 254;

}  // namespace tallimer
