#include "app/application.h"

#include "app/converter/converter_screen.h"
#include "app/factory_files.h"
#include "app/factory_folder.h"
#include "app/update_services.h"
#include "resources/dialogs.h"
#include "settings/settings_paths.h"
#include "settings/settings_store.h"

namespace tallimer::app {

int runApplication(platform::Platform& platform, const AppOptions& options) {
    if (platform.raiseRunningInstance()) {
        return 0;
    }

    SettingsStore store(resolveRegistryPath(options.registryFile), options.dataFolder);
    const Settings settings = store.loadSettings();

    const std::filesystem::path factory =
        options.factoryFolder.empty() ? defaultFactoryFolder() : options.factoryFolder;
    installDataFolder(settings.installFolder, factory);
    copyInstallTwins(settings.installFolder);

    ConverterScreen screen(platform, store, settings);
    screen.useUpdateServices(connectivityProbeFor(options.network),
                             phonebookFor(options.phonebookFile));
    return platform.runModal(resources::converterDialog(), screen, nullptr);
}

}  // namespace tallimer::app
