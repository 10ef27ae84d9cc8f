#include "cli/tlm_update.h"

#include <chrono>
#include <thread>

#include "cli/tlm_program.h"
#include "currency/currency_reader.h"
#include "currency/update/currency_update.h"
#include "settings/settings_paths.h"
#include "settings/settings_store.h"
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

}  // namespace

int runTlmUpdate(const TlmOptions& options, std::FILE* out, std::FILE* err) {
    SettingsStore store(resolveRegistryPath(options.registryFile.value_or(std::string())),
                        options.dataFolder.value_or(std::string()), SettingsAccess::ReadOnly);
    const Settings settings = store.loadSettings();
    const std::wstring url = options.updateUrl ? decodeText(*options.updateUrl) : settings.url;

    ConsoleUpdateHost host(err);
    std::string body;
    UpdateOutcome outcome = fetchUpdateBody(url, kMaxDataFileBytes, host, body);
    if (outcome.succeeded()) {
        CurrencyTable table;
        // Restored on a refusal; a missing file is no obstacle to the first download.
        (void)loadCurrencyFile(settings.installFolder, table);
        outcome = installDownloadedBody(table, settings.installFolder, body);
    }
    if (!outcome.succeeded()) {
        const UpdateFailureMessage message = updateFailureMessage(outcome, L"");
        writeText(err, "tlm: " + encodeText(message.text) + "\n");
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
