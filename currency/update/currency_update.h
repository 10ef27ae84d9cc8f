#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "currency/currency_table.h"
#include "currency/update/connection_request.h"
#include "currency/update/http_transfer.h"
#include "currency/update/remote_networking.h"
#include "currency/update/update_host.h"
#include "currency/update/update_lock.h"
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
    // The whole download ends after this long (TransferLimits).
    int timeoutSeconds = kDefaultUpdateTimeoutSeconds;
    // How long to wait while another update of the folder runs (the window does not wait).
    int lockWaitMs = 0;
};

struct UpdateServices {
    ConnectionRequest* connection = nullptr;  // "Internet Connection"
    RemoteNetworking* networking = nullptr;   // dial-up entries
    const RegistryFile* registry = nullptr;   // the cache folders' keys
};

// Fetches the currency file the way the connection name says, installs it and loads it into the
// table, all while holding the folder's update lock (beginUpdate). When the install succeeded,
// the table holds the new file; otherwise the table and the live file are unchanged. Every
// report to the user goes through the host, except the outcome itself, which the caller
// reports (updateFailureMessage).
UpdateOutcome downloadCurrencyFile(CurrencyTable& table, const UpdateRequest& request,
                                   UpdateServices& services, UpdateHost& host);

// Before an update of the folder: takes its update lock (waiting up to waitMs while another
// update holds it), then puts right what a crashed update left (recoverInterruptedUpdate) and
// removes the install's temporary files of ended processes. A failure is stage 4 with the
// lock's error (EWOULDBLOCK when another update still runs).
UpdateOutcome beginUpdate(const std::filesystem::path& folder, UpdateLock& lock, UpdateHost& host,
                          int waitMs);

// One HTTP(S) response body with its Content-Type.
struct DownloadedBody {
    std::string bytes;
    std::string contentType;
};

// Installs a downloaded body (installCurrencyBytes) after refusing a web page (by its
// Content-Type or first tag), converting reference-rate XML into our file format first. Used
// by downloadCurrencyFile and by tlm --update; the caller holds the update lock.
UpdateOutcome installDownloadedBody(CurrencyTable& table, const std::filesystem::path& folder,
                                    const DownloadedBody& body);

// The outcome of one HTTP(S) GET through the progress wait (no dial-up, no caches, no install),
// within the limits: on success body holds the 2xx response.
UpdateOutcome fetchUpdateBody(const std::wstring& url, const TransferLimits& limits,
                              UpdateHost& host, DownloadedBody& body);

// The message box for a failed update.
struct UpdateFailureMessage {
    std::wstring text;
    std::wstring caption;
    // What happened in words (updateFailureDetail), shown as a second line under the text in
    // the window and by tlm; empty when the text says it all.
    std::wstring detail;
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
