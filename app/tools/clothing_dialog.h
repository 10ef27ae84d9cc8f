#pragma once

#include "app/tools/tool_dialog.h"

namespace tallimer::app {

// "Clothing Conversion" (dialog 604): a garment kind, then the same size in the US, European,
// UK and Japanese systems; choosing a size in any of the four lists moves the other three to
// the same row. Every opening starts with "Mens shirts" and its first row.
class ClothingDialog : public ToolDialog {
  public:
    explicit ClothingDialog(platform::Platform& platform);

    void onInit(platform::Dialog& dialog) override;
    void onCommand(platform::Dialog& dialog, int id, int code) override;

  private:
    // Lists the sizes of a garment kind in the four lists, first row selected.
    void fillSizeLists(platform::Dialog& dialog, int kind);
    void matchSizes(platform::Dialog& dialog, int changedList);

    // Set while the lists are filled or follow one another, so they do not answer themselves.
    bool syncing_ = false;
};

}  // namespace tallimer::app
