#pragma once

#include <filesystem>
#include <string_view>

#include "app/tools/tool_dialog.h"
#include "tools/code_lists.h"

namespace tallimer::app {

// "Area and Country Codes" (dialog 620): an area code picker beside a picker of the places
// the codes serve, the chosen code's place in blue below them, and the same pair for
// international codes and countries. Choosing either side of a pair chooses the other. The
// two lists are read from the installation folder every time the dialog opens.
class AreaCodesDialog : public ToolDialog {
  public:
    AreaCodesDialog(platform::Platform& platform, std::filesystem::path installFolder);

    void onInit(platform::Dialog& dialog) override;
    void onCommand(platform::Dialog& dialog, int id, int code) override;

  private:
    void areaCodeChosen(platform::Dialog& dialog);
    void placeChosen(platform::Dialog& dialog);
    void countryCodeChosen(platform::Dialog& dialog);
    void countryChosen(platform::Dialog& dialog);

    std::filesystem::path installFolder_;
    tools::CodeLists lists_;
    // Set while one picker moves its partner, so the partner does not answer back.
    bool syncing_ = false;
};

}  // namespace tallimer::app
