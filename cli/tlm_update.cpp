#include "cli/tlm_update.h"

#include <chrono>
#include <thread>

#include "cli/tlm_program.h"
#include "currency/update/currency_update.h"
#include "currency/update/update_url.h"
#include "settings/settings_paths.h"
#include "settings/settings_store.h"
#include "storage/factory_files.h"
#include "storage/factory_folder.h"
#include "storage/text_codec.h"

namespace tallimer {
namespace {

bool writeText(std::FILE* out, std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), out) == text.size();
}

// No screen: messages go to standard error and the progress wait simply waits (Ctrl-C stops
// the program, leaving the live file as it was).
class ConsoleUpdateHost final : public UpdateHost {
  public:
    explicit ConsoleUpdateHost(std::FILE* err) : err_(err) {}

    void showMessage(std::wstring_view text, std::wstring_view, UpdateMessageIcon) override {
        writeText(err_, "tlm: " + encodeText(text) + "\n");
    }
    bool runProgress(ProgressJob& job) override {
        while (!job.finished()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return job.succeeded();
    }
    void setWaitCursor(bool) override {}
    void sleepMs(int milliseconds) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
    void repaint() override {}

  private:
    std::FILE* err_;
};

// A fresh account has no data folder yet: it is made from the factory files first, as the
// window's first start makes it, so the new rates land beside the other data files.
UpdateOutcome prepareDataFolder(const std::filesystem::path& folder) {
    if (const FileResult installed = installDataFolder(folder, defaultFactoryFolder());
        !installed) {
        return UpdateOutcome{failureCode(installed.code), DownloadStage::WriteTemporary,
                             installFailedMessage(folder, installed)};
    }
    (void)copyInstallTwins(folder);  // silent, as at the window's start
    return {};
}

// The whole update of the folder: its lock (waiting for another update as long as the
// download itself may take), the download and the install.
UpdateOutcome updateFolder(const std::filesystem::path& folder, const std::wstring& url,
                           int timeoutSeconds, UpdateHost& host) {
    if (!parseUpdateUrl(url)) {
        return UpdateOutcome{kResultRefused, DownloadStage::InvalidUrl, {}};  // nothing touched
    }
    if (UpdateOutcome prepared = prepareDataFolder(folder); !prepared.ok()) {
        return prepared;
    }
    UpdateLock lock;
    if (UpdateOutcome begun = beginUpdate(folder, lock, host, timeoutSeconds * 1000); !begun.ok()) {
        return begun;
    }
    TransferLimits limits;
    limits.timeoutSeconds = timeoutSeconds;
    DownloadedBody body;
    if (UpdateOutcome fetched = fetchUpdateBody(url, limits, host, body); !fetched.ok()) {
        return fetched;
    }
    CurrencyTable table;
    return installDownloadedBody(table, folder, body);
}

}  // namespace

int runTlmUpdate(const TlmOptions& options, std::FILE* out, std::FILE* err) {
    SettingsStore store(resolveRegistryPath(options.registryFile.value_or(std::string())),
                        options.dataFolder.value_or(std::string()), SettingsAccess::ReadOnly);
    const Settings settings = store.loadSettings();
    const std::wstring url = options.updateUrl ? decodeText(*options.updateUrl) : settings.url;

    ConsoleUpdateHost host(err);
    const UpdateOutcome outcome =
        updateFolder(settings.installFolder, url,
                     options.updateTimeout.value_or(kDefaultUpdateTimeoutSeconds), host);
    if (!outcome.ok()) {
        const UpdateFailureMessage message = updateFailureMessage(outcome, L"");
        std::string report = "tlm: " + encodeText(message.text) + "\n";
        if (!message.detail.empty()) {
            report += "tlm: " + encodeText(message.detail) + "\n";
        }
        writeText(err, report);
        return kExitUpdateFailed;
    }
    const bool written = writeText(out, encodeText(kUpdateSucceededNote) + "\n");
    return written && std::fflush(out) == 0 ? kExitOk : kExitOutputFailed;
}

int runTlmUpdateCommandLine(std::span<const std::string_view> args, std::FILE* out,
                            std::FILE* err) {
    const CommandLineParse parsed = parseCommandLine(args);
    if (!parsed.ok || !parsed.options.updateRequested || parsed.options.showHelp) {
        return runTlmCommandLine(args, TlmEnvironment{}, stdin, out, err);
    }
    return runTlmUpdate(parsed.options, out, err);
}

}  // namespace tallimer
