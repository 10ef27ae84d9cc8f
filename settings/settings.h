#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "storage/file_result.h"

namespace tallimer {

// We have no update server of our own: the default is the European Central Bank's daily
// euro reference rates, which the update converts into a currency file.
inline constexpr std::wstring_view kDefaultUpdateUrl =
    L"https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml";
inline constexpr std::wstring_view kInternetConnection = L"Internet Connection";

// Every stored preference and piece of resume state. A new record holds the defaults of the
// settings table (settings_table.h), which is the one place a setting is described.
struct Settings {
    Settings();

    int precision;                // "Precision": decimal places, 2..5
    bool useCommas;               // "UseCommas"
    bool shortLabels;             // "ShortLabels"
    bool newLayout;               // "NewLayout"
    bool wm5OldToolbar;           // "WM5OldToolbar": read here, written only on its own
    int startupTab;               // "StartupTab": category to open, -1 resumes the last one
    std::uint32_t lastTab;        // "LastTab": packed last conversion (unpackLastTab)
    std::wstring lastConv;        // "LastConv": the value box text
    std::wstring tabOrder;        // "TabOrder" as stored (parseTabOrder)
    std::wstring sPickOrder;      // "SPickOrder" as stored (parsePickList)
    std::wstring dPickOrder;      // "DPickOrder" as stored (parsePickList)
    bool isPinned;                // "IsPinned"
    int lastVat;                  // "LastVAT": 0 "No VAT", n the n-th VAT entry
    std::wstring lastTipPercent;  // "LastTipPercent"
    std::wstring url;             // "URL"
    std::wstring rasConn;         // "RasConn"
    bool hangUp;                  // "HangUp"

    // The folder of the data files: --data, else the installer's key, else the default.
    std::filesystem::path installFolder;
    // Not ok when the registry file could not be read and the fallback values were taken.
    FileResult loadResult;
};

}  // namespace tallimer
