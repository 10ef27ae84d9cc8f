#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "currency/currency_table.h"
#include "currency/update/connection_request.h"
#include "currency/update/remote_networking.h"
#include "currency/update/update_host.h"
#include "currency/update/update_stage.h"
#include "settings/registry_file.h"
#include "storage/byte_source.h"

namespace tallimer {

inline constexpr std::wstring_view kMobileChannel = L"Mobile Channel";
inline constexpr std::wstring_view kMobileFavorites = L"Mobile Favorites";

// What one update works with: the stored settings and the services that stand in for the
// device's Connection Manager, Remote Networking and registry.
struct UpdateRequest {
    std::wstring connectionName;  // "RasConn"
    bool hangUp = false;          // "HangUp"
    std::wstring url;             // "URL"
    std::filesystem::path installFolder;
    // The address whose network the Connection Manager is asked for (the default update URL,
    // not the URL setting).
    std::wstring connectionUrl;
    // A body larger than this is refused like a currency file too big to read.
    std::uint64_t maxBodyBytes = kMaxDataFileBytes;
};

struct UpdateServices {
    ConnectionRequest* connection = nullptr;  // "Internet Connection"
    RemoteNetworking* networking = nullptr;   // dial-up entries
    const RegistryFile* registry = nullptr;   // the cache folders' keys
};

// Fetches the currency file the way the connection name says, installs it and loads it into the
// table. When the install step ran, the table holds the file live afterwards; otherwise it is
// unchanged. Every report to the user goes through the host, except the outcome itself, which
// the caller reports (updateFailureMessage).
UpdateOutcome downloadCurrencyFile(CurrencyTable& table, const UpdateRequest& request,
                                   UpdateServices& services, UpdateHost& host);

// Writes a downloaded body to folder/tlm_curr.tmp, converting the reference-rate XML into our
// file format first, and installs it. Used by downloadCurrencyFile and by tlm --update.
UpdateOutcome installDownloadedBody(CurrencyTable& table, const std::filesystem::path& folder,
                                    const std::string& body);

// The outcome of one HTTP(S) GET through the progress wait (no dial-up, no caches, no install):
// on success body holds the response.
UpdateOutcome fetchUpdateBody(const std::wstring& url, std::uint64_t maxBodyBytes, UpdateHost& host,
                              std::string& body);

// The message box for a failed update.
struct UpdateFailureMessage {
    std::wstring text;
    std::wstring caption;
    bool unableToConnect = false;  // the "Unable to Connect" box: the note is written only once
};
UpdateFailureMessage updateFailureMessage(const UpdateOutcome& outcome,
                                          std::wstring_view connectionName);

// The report of a failed connection request: the Connection Manager's status in hexadecimal.
std::wstring connectionFailureReport(std::uint32_t status);

inline constexpr std::wstring_view kUpdateRetrievingNote =
    L"Retrieving currency settings from %s ...";
inline constexpr std::wstring_view kUpdateFailedNote = L"Error retrieving currency settings.";
inline constexpr std::wstring_view kUpdateSucceededNote = L"New currency settings retrieved.";

// "Retrieving currency settings from NAME ..."
std::wstring updateRetrievingNote(std::wstring_view connectionName);

}  // namespace tallimer
