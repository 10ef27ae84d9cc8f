/*
 * Runs one currency update from start to finish: lock the folder, reach a network or an offline
 * cache, collect the file's bytes, then check, convert and install them. Each step returns an
 * UpdateOutcome whose stage and code say where it stopped, and the bytes travel in a
 * DownloadedBody that either an HTTP transfer or a cache copy fills. downloadCurrencyFile picks
 * the steps by connection name and holds the lock until it returns. Waiting, repainting and
 * messages go through the UpdateHost.
 */
#include "currency/update/currency_update.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/captions.h"
#include "currency/update/body_check.h"
#include "currency/update/cache_copy.h"
#include "currency/update/currency_install.h"
#include "currency/update/reference_rates.h"
#include "currency/update/update_failure_text.h"
#include "currency/update/update_url.h"
#include "settings/settings_store.h"
#include "storage/atomic_file.h"
#include "storage/file_result.h"
#include "storage/text_codec.h"

namespace tallimer {
namespace {

constexpr int kConnectionPollMs = 500;
constexpr int kDialerPollMs = 3000;
constexpr int kDialerGraceMs = 2000;

UpdateOutcome failure(int result, DownloadStage stage, std::wstring detail = {}) {
    return UpdateOutcome{result, stage, std::move(detail)};
}

// Why a transfer that ran out of time ended, in words.
std::wstring timeoutDetail(const HttpTransfer& transfer) {
    // These are the limits after the transfer's constructor clamped them, so the seconds in the
    // text are the ones that were enforced.
    const TransferLimits& limits = transfer.limits();
    // The order of the tests matters, as one error code covers all three limits. With
    // timeoutSeconds 20 the connect limit is cut to 20 too, so a server that never accepts is
    // reported by this first test; with the default 120 it fails after 30 s and gets the second
    // text.
    if (transfer.deadlineReached()) {
        return noAnswerDetail(limits.timeoutSeconds);
    }
    if (!transfer.connected()) {
        return L"The server did not accept the connection within " +
               std::to_wstring(limits.connectSeconds) + L" s.";
    }
    return L"The server sent less than " + std::to_wstring(limits.lowSpeedBytesPerSecond) +
           L" bytes a second for " + std::to_wstring(limits.lowSpeedSeconds) + L" s.";
}

// The HTTP(S) GET behind the progress wait; on success body holds a 2xx response's body.
UpdateOutcome transferBody(const UpdateUrl& url, const TransferLimits& limits, UpdateHost& host,
                           DownloadedBody& body) {
    HttpTransfer transfer(url, limits);
    if (const FileResult opened = transfer.openSession(); !opened) {
        return failure(opened.code, DownloadStage::OpenInternet);
    }
    if (const FileResult opened = transfer.openRequest(); !opened) {
        return failure(opened.code, DownloadStage::OpenRequest);
    }
    if (!transfer.start()) {
        return failure(EAGAIN, DownloadStage::SendRequest);
    }
    const bool sent = host.runProgress(transfer);
    transfer.cancel();  // no-op once finished; after Cancel the worker stops at once
    // error(), httpStatus() and the body are plain fields written by the worker thread, so they
    // are read only after the join.
    transfer.join();
    // A false from the host with error 0 is reported as kTransferCancelled, so a wait that was
    // broken off does not count as success even if the transfer had finished by then.
    if (!sent || transfer.error() != 0) {
        const int error = transfer.error() != 0 ? transfer.error() : kTransferCancelled;
        return failure(error, DownloadStage::SendRequest,
                       error == kTransferTimedOut ? timeoutDetail(transfer) : std::wstring());
    }
    const long status = transfer.httpStatus();
    // A 404 is passed on as code 404; a status of 0, when no HTTP answer was recorded, becomes EIO
    // so that the failure still carries an error number.
    if (status < 200 || status > 299) {
        // An error page can hold text the reader would take for rates.
        return failure(status > 0 ? static_cast<int>(status) : EIO, DownloadStage::InvalidFile);
    }
    // An oversized transfer ends with error 0 and an emptied body, so without this test it would
    // go on as an empty download.
    if (transfer.bodyTooLarge()) {
        return failure(kResultOutOfMemory, DownloadStage::InvalidFile,
                       tooLargeDetail(limits.maxBodyBytes));
    }
    body.bytes = transfer.body();
    body.contentType = transfer.contentType();
    return {};
}

// Reads the file from an offline cache into body. The channel cache is asked first when
// allowed; the web cache is searched through its subfolders.
UpdateOutcome copyFromCache(const UpdateRequest& request, const RegistryFile* registry,
                            bool channelCacheFirst, UpdateHost& host, DownloadedBody& body) {
    // Without a registry the lookups run on an empty one and take the same path as a registry that
    // lacks the cache keys.
    const RegistryFile empty;
    const RegistryFile& keys = registry != nullptr ? *registry : empty;
    const std::string urlText = encodeText(request.url);
    std::string file;
    bool keyFound = false;
    std::optional<std::wstring> cachePath;
    if (channelCacheFirst) {
        cachePath = readCachePath(keys, kChannelCacheKey, keyFound);
    }
    // keyFound says that the key exists, cachePath that it holds a path. Only a missing channel
    // key leads on to the web cache; a channel key without a path fails at once with kCacheNoPath.
    if (keyFound) {
        if (!cachePath) {
            return failure(kCacheNoPath, DownloadStage::CacheFailure);
        }
        file = encodeText(*cachePath) + urlText;
    } else {
        cachePath = readCachePath(keys, kWebCacheKey, keyFound);
        if (!keyFound) {
            return failure(kCacheNoKey, DownloadStage::CacheFailure);
        }
        if (!cachePath) {
            return failure(kCacheNoPath, DownloadStage::CacheFailure);
        }
        const std::optional<std::string> folder = findCacheFolder(encodeText(*cachePath), urlText);
        // Of the cache failures only this one also shows its own message; the others reach the
        // user just through the returned outcome.
        if (!folder) {
            host.showMessage(L"Couldn't find currency file!", kErrorCaption,
                             UpdateMessageIcon::Stop);
            return failure(kCacheCopyFailed, DownloadStage::CacheFailure);
        }
        file = *folder + urlText;
    }
    std::optional<std::string> bytes = readCacheFile(file);
    if (!bytes) {
        return failure(kCacheCopyFailed, DownloadStage::CacheFailure);
    }
    // A cache copy has no Content-Type, which leaves installDownloadedBody only the first bytes to
    // recognise a web page by.
    body = DownloadedBody{std::move(*bytes), std::string()};
    return {};
}

// The connect and low-speed times keep their defaults here; the HttpTransfer constructor lowers
// them when the request's timeout is shorter.
TransferLimits limitsOf(const UpdateRequest& request) {
    TransferLimits limits;
    limits.maxBodyBytes = request.maxBodyBytes;
    limits.timeoutSeconds = request.timeoutSeconds;
    return limits;
}

// Asks for the Internet connection and waits for the answer on the host's clock.
UpdateOutcome connectToInternet(const UpdateRequest& request, ConnectionRequest* connection,
                                UpdateHost& host) {
    if (connection == nullptr || !connection->requestConnection(request.connectionUrl, true)) {
        return failure(failureCode(errno), DownloadStage::ConnectHost);
    }
    while (connection->status() == kConnectionWaiting) {
        host.sleepMs(kConnectionPollMs);
    }
    // Taken once the status has left kConnectionWaiting and before the test below, which may
    // return: the user sees the report first, then the caller gets the failure. A report alone
    // does not fail the step.
    if (const std::uint32_t report = connection->takeFailureReport(); report != 0) {
        host.showMessage(connectionFailureReport(report), kErrorCaption,
                         UpdateMessageIcon::Exclamation);
    }
    if (connection->status() != kConnectionConnected) {
        return failure(ENETUNREACH, DownloadStage::ConnectHost);
    }
    return {};
}

// A dial-up entry: use it when active, else dial it and wait while the dialer runs.
struct DialUpSession {
    bool used = false;  // a connection was found or dialled (hang-up applies)
    // Stays empty when the entry was already active, so the hang-up then has no process to end.
    std::unique_ptr<ChildProcess> dialer;
};

UpdateOutcome connectDialUp(const std::wstring& name, RemoteNetworking* networking,
                            UpdateHost& host, DialUpSession& session) {
    if (networking == nullptr) {
        return failure(kResultRefused, DownloadStage::NoDialer);
    }
    const int active = findActiveDialUpConnection(*networking, name);
    // An entry that is already active is used without dialling. An answer of -1 ends the step as
    // busy, and any other value goes on to start the dialer.
    if (active == 1) {
        session.used = true;
        return {};
    }
    if (active == -1) {
        return failure(kResultRefused, DownloadStage::DialUpBusy);
    }
    session.dialer = networking->startDialer(name);
    if (!session.dialer) {
        return failure(kResultRefused, DownloadStage::NoDialer);
    }
    // Set before the result of dialling is known, so that the hang-up also applies when the dialer
    // gives up without a connection and the download is still tried.
    session.used = true;
    while (true) {
        host.repaint();
        if (session.dialer->poll() == ChildProcess::State::Failed) {
            return failure(kResultRefused, DownloadStage::NoDialer);
        }
        DialUpConnection found;
        // The lookup comes before the sleep, so a connection that is up in the first round costs
        // no 3 s wait. An entry that is active but not yet connected keeps the loop going while
        // the dialer runs.
        if (findActiveDialUpConnection(*networking, name, &found) == 1 && found.connected) {
            return {};
        }
        host.sleepMs(kDialerPollMs);
        if (session.dialer->poll() != ChildProcess::State::Running) {
            return {};  // the dialer gave up: the download is still tried
        }
    }
}

}  // namespace

bool waitForJob(UpdateHost& host, ProgressJob& job) {
    // The job must have been started already, since the loop ends only when finished() turns true.
    // The end is noticed up to one poll interval late.
    while (!job.finished()) {
        host.sleepMs(kConnectionPollMs);
    }
    return job.succeeded();
}

UpdateOutcome beginUpdate(const std::filesystem::path& folder, UpdateLock& lock, UpdateHost& host,
                          int waitMs) {
    if (const int locked = lockCurrencyUpdates(lock, folder, host, waitMs); locked != 0) {
        const std::wstring where = decodeText(folder.native());
        return failure(locked, DownloadStage::WriteTemporary,
                       locked == EWOULDBLOCK
                           ? L"Another currency update of " + where + L" is running."
                           : L"The update's lock file in " + where + L" cannot be used: " +
                                 decodeText(std::strerror(locked)) + L".");
    }
    // Both clean-up steps need the lock taken above: without it they could undo or delete the
    // files of an update that is still running.
    recoverInterruptedUpdate(folder);
    (void)removeStaleTemporaries(folder / kCurrencyFileName);
    return {};
}

UpdateOutcome installDownloadedBody(CurrencyTable& table, const std::filesystem::path& folder,
                                    const DownloadedBody& body) {
    // A login or error page can hold a line the reader would take for a rate.
    if (isWebPageType(body.contentType) || startsLikeWebPage(body.bytes)) {
        return failure(kResultWebPage, DownloadStage::InvalidFile);
    }
    // A body that is not converted gives no value here and is installed byte for byte as it
    // arrived.
    const std::optional<std::string> converted = convertReferenceRates(body.bytes);
    return installCurrencyBytes(folder, converted ? *converted : body.bytes, table);
}

UpdateOutcome fetchUpdateBody(const std::wstring& url, const TransferLimits& limits,
                              UpdateHost& host, DownloadedBody& body) {
    const std::optional<UpdateUrl> parsed = parseUpdateUrl(url);
    // An address that does not parse ends here, before a transfer object exists or the network is
    // used.
    if (!parsed) {
        return failure(kResultRefused, DownloadStage::InvalidUrl);
    }
    return transferBody(*parsed, limits, host, body);
}

UpdateOutcome downloadCurrencyFile(CurrencyTable& table, const UpdateRequest& request,
                                   UpdateServices& services, UpdateHost& host) {
    const std::wstring& name = request.connectionName;
    // The name picks the route: the two constants here and kMobileChannel have their own, an empty
    // name is an error, and any other name is taken as a dial-up entry.
    const bool internet = name == kInternetConnection;
    const bool favorites = name == kMobileFavorites;
    // Declared before the other locals and kept to the end of the function, so the lock covers the
    // download and the install alike.
    UpdateLock lock;
    if (UpdateOutcome begun = beginUpdate(request.installFolder, lock, host, request.lockWaitMs);
        !begun.ok()) {
        return begun;
    }
    UpdateOutcome outcome;
    DownloadedBody body;

    if (internet) {
        host.setWaitCursor(true);
        outcome = connectToInternet(request, services.connection, host);
        host.setWaitCursor(false);
    }

    if (name == kMobileChannel || !outcome.ok()) {
        const UpdateOutcome copied = copyFromCache(request, services.registry, true, host, body);
        // A failed copy replaces the connection's failure, so the later stage is the one reported.
        if (!copied.ok()) {
            outcome = copied;
        }
    } else {
        // The address is checked first, but the connection step runs all the same: the last
        // stage set is the one reported.
        const std::optional<UpdateUrl> url = parseUpdateUrl(request.url);
        if (!url) {
            outcome = failure(kResultRefused, DownloadStage::InvalidUrl);
        }
        DialUpSession dialUp;
        const bool dialUpEntry = !name.empty() && !internet && !favorites;
        if (name.empty()) {
            outcome = failure(kResultRefused, DownloadStage::NoConnectionName);
        } else if (dialUpEntry) {
            // Only a failure is copied into outcome. A bad address with a working line therefore
            // stays InvalidUrl, while a bad address with a busy line is reported as DialUpBusy.
            const UpdateOutcome connected = connectDialUp(name, services.networking, host, dialUp);
            if (!connected.ok()) {
                outcome = connected;
            }
        }
        // outcome can be ok here only if the address parsed, which is why url is dereferenced
        // below without another test. The favorites route needs a valid address for the same
        // reason, although it stays offline.
        if (outcome.ok()) {
            if (favorites) {
                // Offline: served only from the web cache, nothing goes over the network.
                outcome = copyFromCache(request, services.registry, false, host, body);
            } else {
                outcome = transferBody(*url, limitsOf(request), host, body);
            }
            // Runs whether the transfer succeeded or failed. The line is hung up first, then the
            // dialer gets 2 s to end by itself before it is terminated.
            if (request.hangUp && dialUpEntry && dialUp.used && services.networking != nullptr) {
                services.networking->hangUp(name);
                if (dialUp.dialer) {
                    host.sleepMs(kDialerGraceMs);
                    dialUp.dialer->terminate();
                }
            }
        }
    }

    // The table is first handed on here, so a failure on any route above leaves it as it was.
    if (outcome.ok()) {
        host.setWaitCursor(true);
        outcome = installDownloadedBody(table, request.installFolder, body);
        host.setWaitCursor(false);
    }
    // Comes after the transfer and the install because the download depends on this connection,
    // and runs after failures too. The early return for the lock happens before a connection is
    // requested.
    if (internet && services.connection != nullptr) {
        services.connection->stopRequest();
    }
    return outcome;
}

UpdateFailureMessage updateFailureMessage(const UpdateOutcome& outcome,
                                          std::wstring_view connectionName) {
    UpdateFailureMessage message;
    // The same SendRequest failure on a dial-up entry gets the general text with stage and code;
    // under kInternetConnection it gets this one, timeouts included.
    if ((outcome.stage == DownloadStage::ConnectHost ||
         outcome.stage == DownloadStage::SendRequest) &&
        connectionName == kInternetConnection) {
        message.text =
            L"TLM was unable to connect to the update site.  Please ensure that you have a "
            L"connection to the Internet established.";
        message.caption = L"Unable to Connect";
        message.detail = updateFailureDetail(outcome);
        message.unableToConnect = true;
        return message;
    }
    // The stage text is joined on without a space, so any separator has to come from
    // downloadStageText.
    message.text = L"Error retrieving currency file" +
                   std::wstring(downloadStageText(outcome.stage)) + L".  Error code " +
                   std::to_wstring(outcome.code) + L".";
    message.caption = kErrorCaption;
    message.detail = updateFailureDetail(outcome);
    return message;
}

std::wstring connectionFailureReport(std::uint32_t status) {
    wchar_t hex[16];
    // The buffer fits the longest result: "0x", eight digits and the terminator take 11 of the 16
    // characters. Digits are not padded, so 255 gives 0xff.
    std::swprintf(hex, 16, L"0x%x", static_cast<unsigned>(status));
    return L"The network connection could not be made.  Connection status " + std::wstring(hex) +
           L".";
}

// The wording repeats kUpdateRetrievingNote with the name in place of %s, so a change to one has
// to be made in both.
std::wstring updateRetrievingNote(std::wstring_view connectionName) {
    return L"Retrieving currency settings from " + std::wstring(connectionName) + L" ...";
}

}  // namespace tallimer
