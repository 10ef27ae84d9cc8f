/*
 * Prepares what a run needs from disk and then starts it. The settings are read first because they
 * name the folder in which the tables and the VAT list are looked up. A currency table that fails
 * to load is only remembered as a message, while an unknown VAT name stops the run. The loaded
 * object stays alive on the stack until the conversion returns, since the environment refers to
 * its tables.
 */
#include "cli/tlm_data.h"

#include "cli/stream_text.h"
#include "cli/utf8_text.h"
#include "core/number_text.h"
#include "query/display_text.h"
#include "settings/settings_paths.h"
#include "settings/settings_store.h"
#include "storage/text_codec.h"

namespace tallimer {
namespace {

// Compares the id of the category found rather than the typed text, so whatever spelling
// findCategory accepts counts. An unset or unknown category gives false.
bool namesCurrency(const UnitDirectory& directory, const std::optional<std::string>& category) {
    if (!category) {
        return false;
    }
    const DirectoryCategory* found = findCategory(directory, *category);
    return found != nullptr && found->id == category::kCurrency;
}

}  // namespace

bool TlmData::load(const TlmOptions& options, std::string& error) {
    const std::filesystem::path registry =
        resolveRegistryPath(options.registryFile.value_or(std::string()));
    SettingsStore store(registry, options.dataFolder.value_or(std::string()),
                        SettingsAccess::ReadOnly);
    const Settings settings = store.loadSettings();
    environment_.defaultPrecision = settings.precision;
    environment_.defaultUseCommas = settings.useCommas;
    const std::filesystem::path& folder = settings.installFolder;

    const int currencyResult =
        loadUserTables(folder, tables_, environment_.directory, environment_.data);
    // Loading goes on after this, so conversions in the other categories still work without
    // currency rates.
    if (currencyResult != 0) {
        currencyProblem_ = "tlm: error opening currency file " +
                           escapeControls((folder / kCurrencyFileName).string()) +
                           "; currency conversions are not available (error code " +
                           std::to_string(currencyResult) + ")\n";
    }

    if (options.vatName) {
        return chooseVat(*options.vatName, folder, error);
    }
    return true;
}

bool TlmData::chooseVat(const std::string& name, const std::filesystem::path& folder,
                        std::string& error) {
    const std::filesystem::path path = folder / "vat.txt";
    (void)vatList_.load(path);  // an unreadable list has no entry of that name
    const std::wstring wanted = decodeText(name);
    // An exact name is tried first, so entries that differ only in case can each be reached by
    // their exact spelling.
    int index = vatList_.indexOfName(wanted);
    if (index < 0) {
        // Then any case, if that leaves exactly one entry.
        for (int i = 0; i < vatList_.count(); ++i) {
            if (equalsIgnoringCase(toUtf8(*vatList_.nameAt(i)), name)) {
                if (index >= 0) {
                    // With the entries "Std" and "STD", typing "std" sets index to 0 and then to
                    // -2. Being negative, -2 leads to the same message as no match, and the list
                    // printed there shows both spellings.
                    index = -2;
                    break;
                }
                index = i;
            }
        }
    }
    if (index < 0) {
        error =
            "tlm: no VAT rate named " + quotedName(name) + " in " + escapeControls(path.string());
        if (vatList_.count() == 0) {
            error += " (the list is empty or missing)\n";
        } else {
            error += "; the rates are:\n";
            for (int i = 0; i < vatList_.count(); ++i) {
                error += "  " + escapeControls(toUtf8(*vatList_.nameAt(i))) + " (" +
                         escapeControls(toUtf8(*vatList_.valueAt(i))) + ")\n";
            }
        }
        return false;
    }
    // Read like the converter reads it: text that is not a number is 0.
    environment_.vatRate = readNumber(*vatList_.valueAt(index));
    return true;
}

int runTlmWithData(std::span<const std::string_view> args, std::FILE* in, std::FILE* out,
                   std::FILE* err) {
    const CommandLineParse parsed = parseCommandLine(args);
    // A faulty command line or a request for help is answered without touching any data file.
    // runTlmCommandLine parses the arguments again and prints the error or the help, so an empty
    // environment will do.
    if (!parsed.ok || parsed.options.showHelp) {
        return runTlmCommandLine(args, TlmEnvironment{}, in, out, err);
    }
    TlmData data;
    std::string error;
    if (!data.load(parsed.options, error)) {
        writeText(err, error);
        return kExitUsage;
    }
    // The problem is reported only when the command line names Currency as its category, and the
    // run then continues.
    if (!data.currencyProblem().empty() &&
        (namesCurrency(data.environment().directory, parsed.options.category) ||
         namesCurrency(data.environment().directory, parsed.options.listCategory))) {
        writeText(err, data.currencyProblem());
    }
    return runTlm(parsed.options, data.environment(), in, out, err);
}

}  // namespace tallimer
