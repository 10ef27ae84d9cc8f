/*
 * Takes the program from the check for a running instance to the end of the converter dialog. The
 * settings loaded first name the install folder, which the clean-up and the two installation steps
 * then work on before the screen is built. Trouble with the settings or the data folder is shown
 * in a box and the start goes on regardless.
 */
#include "app/application.h"

#include "app/common/messages.h"
#include "app/common/settings_save_notice.h"
#include "app/converter/converter_screen.h"
#include "app/stale_temporaries.h"
#include "app/update_services.h"
#include "resources/dialogs.h"
#include "settings/settings_paths.h"
#include "settings/settings_store.h"
#include "storage/factory_files.h"
#include "storage/factory_folder.h"

namespace tallimer::app {

int runApplication(platform::Platform& platform, const AppOptions& options, FileResult* finalSave) {
    // Written first so that the early return below also leaves the caller a defined result.
    if (finalSave != nullptr) {
        *finalSave = FileResult::success();
    }
    if (platform.raiseRunningInstance(options.query)) {
        return 0;  // the running window opens the query, if there is one
    }

    // Resolved once, so the store and the removal of stale temporaries work on the same file.
    const std::filesystem::path registryFile = resolveRegistryPath(options.registryFile);
    SettingsStore store(registryFile, options.dataFolder);
    const Settings settings = store.loadSettings();
    if (!settings.loadResult) {
        // The box has no owner because no dialog exists yet.
        platform.messageBox(nullptr, settingsUnusableMessage(settings.loadResult), kErrorCaption,
                            platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
    }
    removeStaleTemporaries(registryFile, settings.installFolder);

    const std::filesystem::path factory =
        options.factoryFolder.empty() ? defaultFactoryFolder() : options.factoryFolder;
    if (const FileResult installed = installDataFolder(settings.installFolder, factory);
        !installed) {
        platform.messageBox(nullptr, installFailedMessage(settings.installFolder, installed),
                            kErrorCaption, platform::MessageButtons::Ok,
                            platform::MessageIcon::None);
    }
    // A twin that cannot be copied is silent: the list's own loader reports what is missing.
    (void)copyInstallTwins(settings.installFolder);

    // The screen is declared after the store, so it is destroyed first. runModal blocks until the
    // dialog ends, which keeps these locals alive for as long as the dialog runs.
    ConverterScreen screen(platform, store, settings);
    screen.useUpdateServices(connectivityProbeFor(options.network),
                             phonebookFor(options.phonebookFile));
    screen.startAtQuery(options.query);
    const int exitCode = platform.runModal(resources::converterDialog(), screen, nullptr);
    // Read only after runModal has returned, since the last save happens while the screen closes.
    if (finalSave != nullptr) {
        *finalSave = screen.finalSave();
    }
    return exitCode;
}

}  // namespace tallimer::app
