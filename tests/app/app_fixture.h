#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_options.h"
#include "platform/memory/memory_platform.h"
#include "settings/registry_file.h"
#include "storage/file_result.h"

namespace tallimer::app {
class ConverterScreen;
}

namespace tallimer::app::testing {

namespace fs = std::filesystem;

inline constexpr std::wstring_view kTlmKey = L"HKEY_LOCAL_MACHINE\\Software\\Quenby\\TLM";

// A scratch data folder and registry file per test, and the program run on the in-memory
// platform with a body of user actions.
class AppTest : public ::testing::Test {
  public:
    AppTest();
    ~AppTest() override;

    // Writes a data file into the data folder (bytes as given).
    void writeData(std::string_view name, std::string_view bytes) const;
    // Another program saves a data file as tlm --update does: a new file renamed over the old
    // one, its time a few seconds on from the old one's.
    void replaceDataFromOutside(std::string_view name, std::string_view bytes) const;
    // A small currency file: US Dollars, Euro (1.25), Yen (0.01), updated "Jun 29 2008".
    void writeCurrencyFile() const;
    // Two custom conversions (four entries).
    void writeCustomFile() const;
    // Sets values of the settings key for the next run, over what the last run saved.
    void setNumber(std::wstring_view name, std::uint32_t value);
    void setText(std::wstring_view name, std::wstring_view value);
    // The registry file as the last run left it.
    RegistryFile savedRegistry() const;

    // Runs the program. `body` runs inside the converter screen's loop with the screen's
    // dialog; afterwards the user chooses Exit. Returns the exit code.
    int run(const std::function<void(platform::MemoryPlatform&, platform::Dialog&)>& body = {});
    // Runs the program with one user action per step, each on the topmost dialog of its moment
    // (a step that opens a dialog hands the following steps to it); then Exit.
    using Step = std::function<void(platform::MemoryPlatform&, platform::Dialog&)>;
    int runSteps(const std::vector<Step>& steps);

    AppOptions options;
    platform::MemoryPlatform platform;
    fs::path root;
    fs::path data;
    fs::path registry;
    fs::path factory;
    RegistryFile presets;
    // The settings save when the last run's screen closed.
    FileResult finalSave;

  private:
    // Lays the values set for the next run over what the last run saved.
    void applyPresets();
};

// The user picks the category at tab position `position` with whichever chooser the layout
// shows: the tabs, or the category drop-down.
void chooseCategory(platform::Dialog& dialog, int position);

// The item texts of a list, tab or drop-down.
std::vector<std::wstring> itemsOf(const platform::Dialog& dialog, int id);

// The position of the item showing `text`, or -1.
int indexOf(const platform::Dialog& dialog, int id, std::wstring_view text);

// The converter screen behind its dialog.
ConverterScreen& screenOf(platform::Dialog& dialog);

// Tab positions in the factory tab order.
inline constexpr int kLengthTab = 7;
inline constexpr int kCustomTab = 16;
inline constexpr int kCurrencyTab = 17;

}  // namespace tallimer::app::testing
