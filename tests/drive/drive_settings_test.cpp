/*
 * Drives the settings dialogs by script and checks that OK keeps changes, that Cancel drops them,
 * and that an unreadable registry file is left alone. expectAnswers() joins the commands of its
 * pairs into one script, runs the application once and compares the answers line by line, so the
 * steps of a call share one session. Files and options have to be in place before that call.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/application.h"
#include "drive/drive_session.h"

namespace tallimer::drive {
namespace {

namespace fs = std::filesystem;

// The settings dialogs through tallimer-drive's commands, one answer line per command.
class DriveSettingsTest : public ::testing::Test {
  protected:
    DriveSettingsTest() {
        std::random_device seed;
        root = fs::temp_directory_path() /
               ("tallimer-drive-settings-" + std::to_string(seed()) + std::to_string(seed()));
        fs::create_directories(root / "data");
        fs::create_directories(root / "factory");
        options.dataFolder = root / "data";
        options.registryFile = root / "registry.reg";
        options.factoryFolder = root / "factory";
        // Keeps the missing-file error out of the messages the tests compare. No registry file is
        // written here, so a test that makes none starts from the program's defaults.
        std::ofstream(root / "data" / "tlm_curr.txt", std::ios::binary)
            << "UPDATED=Jun 29 2008\r\nUS Dollars, 1.0\r\nEuro, 1.25\r\n";
    }
    ~DriveSettingsTest() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    void writeRegistry(const std::string& bytes) {
        std::ofstream(options.registryFile, std::ios::binary) << bytes;
    }
    std::string registryBytes() const {
        // Reads the bytes unchanged; a file that cannot be opened gives an empty string.
        std::ifstream in(options.registryFile, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Runs the steps and checks each answer.
    void expectAnswers(const std::vector<std::pair<std::string, std::string>>& steps) {
        std::string script;
        for (const auto& step : steps) {
            script += step.first + "\n";
        }
        std::istringstream in(script);
        std::ostringstream out;
        DriveSession session(in, out);
        platform.setEventSource(&session);
        // The result of the last save comes back through finalSave and not through the exit code,
        // which stays 0 even if that save is refused.
        EXPECT_EQ(app::runApplication(platform, options, &finalSave), 0);
        platform.setEventSource(nullptr);
        std::istringstream answers(out.str());
        std::size_t index = 0;
        for (std::string line; std::getline(answers, line); ++index) {
            // Stops at the first answer beyond the steps, before indexing past the end; the count
            // after the loop catches answers that are missing.
            ASSERT_LT(index, steps.size()) << line;
            EXPECT_EQ(line, steps[index].second) << steps[index].first;
        }
        EXPECT_EQ(index, steps.size());
    }

    fs::path root;
    app::AppOptions options;
    platform::MemoryPlatform platform;
    FileResult finalSave;
};

// Control 1103 is the list of places in one dialog and the list of tabs in the other. Button 1054
// moves a tab up, so it is disabled on the first entry, and the selection moves along with the
// tab. Cancelling with command 2 drops the move of Computer, or the final list would start with
// Comp. Moving entry 2 down with 1055 and confirming puts Flow before Engy.
TEST_F(DriveSettingsTest, GeneralSettingsAndTabOrderThroughTheirCommands) {
    expectAnswers({
        {"command 32791", R"("ok")"},
        {"dialog", R"({"id": 166, "caption": "General Settings"})"},
        {"get 1103", R"("5 places")"},
        {"get 1101", R"("<None>")"},
        {"items 1103", R"(["2 places", "3 places", "4 places", "5 places"])"},
        {"select 1103 1", R"("ok")"},
        {"click 1102", R"("ok")"},
        {"command 1", R"("ok")"},
        {"dialog", R"({"id": 154, "caption": "Tallimer"})"},
        {"get 1194", R"("Area")"},
        {"items 1000", R"(["Area", "Comp", "Engy", "Flow", "Fld", "Frce", "Fuel", "Len", )"
                       R"("Angl", "Pwr", "Pres", "Spd", "Temp", "Torq", "Vol", "Wght", )"
                       R"("Cust", "Curr"])"},
        {"command 32792", R"("ok")"},
        {"dialog", R"({"id": 168, "caption": "Tab Order"})"},
        {"click 1054", R"({"error": "control 1054 is disabled"})"},
        {"select 1103 1", R"("ok")"},
        {"click 1054", R"("ok")"},
        {"get 1103", R"("Computer")"},
        {"command 2", R"("ok")"},
        {"get 1194", R"("Area")"},
        {"command 32792", R"("ok")"},
        {"select 1103 2", R"("ok")"},
        {"click 1055", R"("ok")"},
        {"command 1", R"("ok")"},
        {"get 1194", R"("Area")"},
        {"items 1194", R"(["Area", "Comp", "Flow", "Engy", "Fld", "Frce", "Fuel", "Len", )"
                       R"("Angl", "Pwr", "Pres", "Spd", "Temp", "Torq", "Vol", "Wght", )"
                       R"("Cust", "Curr"])"},
        {"messages", "[]"},
    });
}

TEST_F(DriveSettingsTest, ARegistryThatCannotBeWrittenStillGetsTheRestartMessage) {
    // Not a registry file: the program never writes over it.
    const std::string foreign = "this is not a registry file\n";
    // Has to be written before the run, because the program reads the file at start and decides
    // then that it cannot use it.
    writeRegistry(foreign);
    // Said once at start; the saves after General Settings and at the end say nothing more.
    expectAnswers({
        {"messages", R"([{"caption": "Error", "text": "The settings file )" +
                         options.registryFile.string() +
                         R"( is not a settings file Tallimer can read.  It is left as it is, and )"
                         R"(the settings you change will not be saved.  To keep them, move the )"
                         R"(file away or repair it, then start Tallimer again.", "icon": )"
                         R"("exclamation", "buttons": "ok", "answer": "ok"}])"},
        {"command 32791", R"("ok")"},
        {"click 1202", R"("ok")"},
        {"command 1", R"("ok")"},
        {"messages",
         R"([{"caption": "Restart Required", "text": "You must quit Tallimer and restart it )"
         R"(in order for your settings to take effect.", "icon": "none", "buttons": "ok", )"
         R"("answer": "ok"}])"},
        {"command 32791", R"("ok")"},
        {"state 1202", R"({"text": "Use pre-Windows Mobile 5 Toolbar", "visible": true, )"
                       R"("enabled": true, "checked": false, "selected": -1, "x": 6, )"
                       R"("y": 150, "w": 228, "h": 18})"},
        {"command 2", R"("ok")"},
    });
    EXPECT_EQ(registryBytes(), foreign);
    // The refused save can be seen only here, since the run itself ended with 0.
    EXPECT_EQ(finalSave.code, kResultRefused);  // tallimer-drive exits with 1
}

// The lines of the phonebook follow the three built-in connections, so its single entry has index
// 3. The dialog is closed with command 1 and opened again to show that the connection and the
// address were both kept.
TEST_F(DriveSettingsTest, CurrencyUpdateSettingsListTheGivenPhonebook) {
    std::ofstream(root / "phonebook.txt") << "Home dial-up\n";
    options.phonebookFile = root / "phonebook.txt";
    expectAnswers({
        {"command 32793", R"("ok")"},
        {"dialog", R"({"id": 167, "caption": "Currency Update Settings"})"},
        {"items 1033",
         R"(["Mobile Channel", "Internet Connection", "Mobile Favorites", "Home dial-up"])"},
        {"get 1033", R"("Internet Connection")"},
        {"select 1033 3", R"("ok")"},
        {"type 1001 \"http://rates.example/tlm_curr.txt\"", R"("ok")"},
        {"command 1", R"("ok")"},
        {"command 32793", R"("ok")"},
        {"get 1033", R"("Home dial-up")"},
        {"get 1001", R"("http://rates.example/tlm_curr.txt")"},
        {"command 2", R"("ok")"},
    });
}

}  // namespace
}  // namespace tallimer::drive
