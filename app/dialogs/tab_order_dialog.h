#pragma once

#include "app/dialogs/done_cancel_dialog.h"
#include "app/dialogs/tabs_shown.h"
#include "platform/platform.h"
#include "settings/settings_lists.h"

namespace tallimer::app {

// Tab Order (dialog 168): the categories in tab order, moved one place at a time with Up and
// Down. Done adopts the list as `tabOrder` when it names all 18 categories; Cancel changes
// nothing.
class TabOrderDialog : public DoneCancelDialog {
  public:
    TabOrderDialog(platform::Platform& platform, CategoryList& tabOrder, TabsShown tabs)
        : DoneCancelDialog(platform), platform_(platform), tabOrder_(tabOrder), tabs_(tabs) {}

    // Runs the dialog modally over `parent`; returns kResultOk after Done, else kResultCancel.
    int run(platform::Dialog* parent);

    void onInit(platform::Dialog& dialog) override;
    void onCommand(platform::Dialog& dialog, int id, int code) override;

  private:
    void moveSelection(platform::Dialog& dialog, bool up);
    void done(platform::Dialog& dialog) override;

    platform::Platform& platform_;
    CategoryList& tabOrder_;
    TabsShown tabs_;
};

}  // namespace tallimer::app
