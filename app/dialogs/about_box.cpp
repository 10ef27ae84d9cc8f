#include "app/dialogs/about_box.h"

#include "resources/dialogs.h"
#include "resources/ids.h"

namespace tallimer::app {

int AboutBox::run(platform::Dialog* parent) {
    return platform_.runModal(resources::aboutDialog(), *this, parent);
}

void AboutBox::onInit(platform::Dialog& dialog) {
    fullScreen_.openFullScreenDialog(platform_, dialog);
}

void AboutBox::onCommand(platform::Dialog& dialog, int id, int code) {
    if (code != platform::notify::kClicked) {
        return;
    }
    if (id == resources::kCmdOk) {
        fullScreen_.closeFullScreenDialog(platform_, dialog, platform::kResultOk);
    } else if (id == resources::kCmdCancel) {
        fullScreen_.closeFullScreenDialog(platform_, dialog, platform::kResultCancel);
    }
}

void AboutBox::onDestroy(platform::Dialog& dialog) {
    fullScreen_.release(platform_, dialog);
}

}  // namespace tallimer::app
