#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/category_id.h"
#include "settings/registry_file.h"
#include "settings/settings_lists.h"

namespace tallimer {

// Where the settings live: the key of the program and the installer's key, in the registry file.
inline constexpr std::wstring_view kSettingsKey = L"HKEY_LOCAL_MACHINE\\Software\\Quenby\\TLM";
inline constexpr std::wstring_view kInstallerKey =
    L"HKEY_LOCAL_MACHINE\\Software\\Apps\\Quenby Software Tallimer";

// We have no update server of our own: the default is the European Central Bank's daily
// euro reference rates, which the update converts into a currency file.
inline constexpr std::wstring_view kDefaultUpdateUrl =
    L"https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml";
inline constexpr std::wstring_view kInternetConnection = L"Internet Connection";

// Every stored preference and piece of resume state, with the defaults a first start gets.
struct Settings {
    int precision = 5;             // "Precision": decimal places, 2..5
    bool useCommas = false;        // "UseCommas"
    bool shortLabels = false;      // "ShortLabels"
    bool newLayout = true;         // "NewLayout"
    bool wm5OldToolbar = false;    // "WM5OldToolbar": read here, written only on its own
    int startupTab = -1;           // "StartupTab": category to open, -1 resumes the last one
    std::uint32_t lastTab = 0;     // "LastTab": packed last conversion (unpackLastTab)
    std::wstring lastConv = L"0";  // "LastConv": the value box text
    std::wstring tabOrder;         // "TabOrder" as stored (parseTabOrder)
    std::wstring sPickOrder;       // "SPickOrder" as stored (parsePickList)
    std::wstring dPickOrder;       // "DPickOrder" as stored (parsePickList)
    bool isPinned = true;          // "IsPinned"
    int lastVat = 0;               // "LastVAT": 0 "No VAT", n the n-th VAT entry
    std::wstring lastTipPercent = L"15.0";                     // "LastTipPercent"
    std::wstring url = std::wstring(kDefaultUpdateUrl);        // "URL"
    std::wstring rasConn = std::wstring(kInternetConnection);  // "RasConn"
    bool hangUp = false;                                       // "HangUp"

    // The folder of the data files: --data, else the installer's key, else the default.
    std::filesystem::path installFolder;
    // False when the registry file could not be read and the fallback values were taken.
    bool registryRead = true;
};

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

enum class SettingsSaveResult {
    Saved,
    NoKey,        // the settings key is not in the registry file: nothing saved
    NotWritable,  // the registry file cannot be read, or is not a registry file: left alone
    WriteFailed,  // the rewrite failed; the previous file is unchanged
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
    // 4, HangUp 1, the default installation folder, every other value its default.
    Settings loadSettings();

    // Writes the preferences and the screen's state (everything but "WM5OldToolbar"), keeping
    // every other key and value in the file. Saves nothing when the settings key is missing.
    SettingsSaveResult saveSettings(const Settings& preferences, const ConversionState& state);

    // Writes "WM5OldToolbar" alone (the General Settings dialog, when the user changes it).
    SettingsSaveResult saveOldToolbar(bool useOldToolbar);

    const std::filesystem::path& registryFile() const { return registryFile_; }

  private:
    template <typename WriteValues>
    SettingsSaveResult updateKey(WriteValues&& writeValues);

    std::filesystem::path registryFile_;
    std::filesystem::path dataFolderOverride_;
    SettingsAccess access_;
};

// The text of a value box longer than a stored "LastConv" may be is cut to this length.
inline constexpr std::size_t kMaxLastConvChars = 254;
// Texts are read into a 512-byte buffer of two-byte characters: longer stored texts cannot be
// read and take their defaults.
inline constexpr std::size_t kMaxStoredTextChars = 255;

}  // namespace tallimer
