#pragma once

#include "app/app_options.h"
#include "platform/platform.h"
#include "storage/file_result.h"

namespace tallimer::app {

// The whole program on a platform, start to end:
//  1. another running instance is brought to the front and this start ends (returns 0);
//  2. the settings are loaded from the registry file (options.registryFile, options.dataFolder);
//     a file that cannot be used is said once, here: no save of this run can store anything;
//  3. a data folder that does not exist yet is created and filled with the factory files
//     (options.factoryFolder, else defaultFactoryFolder()); an existing one is left alone;
//  4. "vat.txt", "areacodes.txt" and "countrycodes.txt" that are missing are copied from their
//     "_install" twins, never overwriting;
//  5. the converter screen (dialog 154) runs modally until Exit, the quit message or the end
//     of input; when it closes it saves the settings (a failure goes to standard error).
// Returns the exit code of the quit message (0 for Exit). finalSave, when given, receives the
// outcome of that last save: a failure when the settings were not stored (success when the
// screen never ran).
//
// The backend must be ready to run dialogs: runApplication calls platform.runModal once and
// returns when it does.
int runApplication(platform::Platform& platform, const AppOptions& options,
                   FileResult* finalSave = nullptr);

}  // namespace tallimer::app
