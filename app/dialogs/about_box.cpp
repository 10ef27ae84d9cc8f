/*
 * Runs the About box modally and opens it full screen, leaving its closing to DoneCancelDialog.
 */
#include "app/dialogs/about_box.h"

#include "resources/dialogs.h"

namespace tallimer::app {

int AboutBox::run(platform::Dialog* parent) {
    return platform_.runModal(resources::aboutDialog(), *this, parent);
}

void AboutBox::onInit(platform::Dialog& dialog) {
    openDialog(dialog);
}

}  // namespace tallimer::app
