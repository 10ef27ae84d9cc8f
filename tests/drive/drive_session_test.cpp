/*
 * Pins down the command interpreter itself: the JSON shape of answers and errors, what happens at
 * quit and at the end of input, whose dialog gets the next command, and how the command line
 * options are read. Most tests run the whole application through a DriveSession that reads a
 * string and writes to a string. The nested dialog test uses a small handler of its own instead of
 * the application, and the rates test a stream buffer that changes a file halfway through the
 * input.
 */
#include "drive/drive_session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "app/application.h"
#include "drive/drive_options.h"
#include "resources/ids.h"
#include "settings/registry_file.h"

namespace tallimer::drive {
namespace {

namespace fs = std::filesystem;
using platform::MemoryPlatform;

// A last line without a line end is still returned, and an empty text gives no lines.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The registry file is written once, in the constructor, so a second drive() call in one test
// would start from the settings the first had saved. No currency file is made here; tests that
// convert money write their own.
class DriveTest : public ::testing::Test {
  protected:
    DriveTest() {
        std::random_device seed;
        root = fs::temp_directory_path() /
               ("tallimer-drive-test-" + std::to_string(seed()) + std::to_string(seed()));
        fs::create_directories(root / "data");
        fs::create_directories(root / "factory");
        options.dataFolder = root / "data";
        options.registryFile = root / "registry.reg";
        options.factoryFolder = root / "factory";
        // The classic look: on a portrait screen its tabs choose the category and the note is in
        // kNote, not kPortraitNote.
        std::ofstream(options.registryFile, std::ios::binary)
            << "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Quenby\\TLM]\r\n"
               "\"NewLayout\"=dword:00000000\r\n";
    }
    ~DriveTest() override {
        // With an error code, a failed removal is reported without an exception, which must not
        // leave a destructor.
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    void writeData(const std::string& name, std::string_view bytes) {
        std::ofstream(root / "data" / name, std::ios::binary) << bytes;
    }

    // Runs the whole program with the script on its standard input; the answer lines.
    std::vector<std::string> drive(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out;
        DriveSession session(in, out);
        platform.setEventSource(&session);
        exitCode = app::runApplication(platform, options);
        // The session is local while the platform lives on, so the pointer is cleared before the
        // session is destroyed.
        platform.setEventSource(nullptr);
        return linesOf(out.str());
    }

    fs::path root;
    app::AppOptions options;
    MemoryPlatform platform;
    int exitCode = -1;
};

// The steps share one session. 40 Euro × 1.25 = 50 US Dollars, 60 with VAT, and command 32772 then
// swaps the two currencies. January and February 2024 have 31 + 29 = 60 days. Arguments are
// checked before the control: control 1029 is no date picker, yet 2024-02-30 gets the usage error,
// and just the real date 2024-02-29 gets as far as the complaint about the control.
TEST_F(DriveTest, AnswersEveryCommandWithOneJsonLine) {
    writeData("tlm_curr.txt", "UPDATED=Jun 29 2008\r\nUS Dollars, 1.0\r\nEuro, 1.25\r\n");
    writeData("vat.txt", "Standard=20\r\n");
    platform.setOsVersion({4, 2});
    const std::vector<std::pair<std::string, std::string>> steps = {
        {"dialog", R"({"id": 154, "caption": "Tallimer"})"},
        {"items 1163", R"(["No VAT", "Standard"])"},
        {"select 1000 17", R"("ok")"},
        {"items 1039", R"(["US Dollars", "Euro"])"},
        {"select 1039 1", R"("ok")"},
        {"type 1029 \"40\"", R"("ok")"},
        {"get 1035", R"("50.00000")"},
        {"select 1163 1", R"("ok")"},
        {"get 1162", R"("60.00000")"},
        {"get 1036", R"("Currency conversions updated Jun 29 2008.")"},
        {"state 1163",
         R"({"text": "Standard", "visible": true, "enabled": true, "checked": false, )"
         R"("selected": 1, "x": 115, "y": 106, "w": 108, "h": 100})"},
        {"state 1029", R"({"text": "40", "visible": true, "enabled": true, "checked": false, )"
                       R"("selected": -1, "x": 19, "y": 48, "w": 93, "h": 21})"},
        {"command 32772", R"("ok")"},
        {"get 1039", R"("US Dollars")"},
        {"get 1038", R"("Euro")"},
        {"command 502", R"("ok")"},
        {"get 1000", R"("Computer")"},
        {"click 1145", R"("ok")"},
        {"dialog", R"({"id": 605, "caption": "Days Between Dates"})"},
        {"date 1140 1600-12-31", R"({"error": "date pickers hold 1601-01-01 to 9999-12-31"})"},
        {"date 1140 2024-01-01", R"("ok")"},
        {"date 1141 2024-03-01", R"("ok")"},
        {"get 1141", R"("2024-03-01")"},
        {"get 1143", R"("60")"},
        {"command 1", R"("ok")"},
        {"click 1035", R"({"error": "control 1035 is not a button, check box or radio button"})"},
        {"click 1195", R"({"error": "control 1195 is hidden"})"},
        {"select 1000 18", R"({"error": "control 1000 has 18 items; there is no item 18"})"},
        {"select 1000 -1", R"({"error": "usage: select ID INDEX"})"},
        {"type 1035 \"x\"", R"({"error": "control 1035 is not an edit box"})"},
        {"type 1029 x", R"({"error": "usage: type ID \"TEXT\""})"},
        {"date 1029 2024-02-30", R"x({"error": "usage: date ID YYYY-MM-DD (a real date)"})x"},
        {"date 1029 2024-02-29", R"({"error": "control 1029 is not a date picker"})"},
        {"spin 1029 up", R"({"error": "control 1029 is not a spinner"})"},
        {"spin 1029 sideways", R"({"error": "usage: spin ID up|down"})"},
        {"answer maybe", R"({"error": "usage: answer ok|yes|no|cancel"})"},
        {"answer yes", R"("ok")"},
        {"clipboard \"12 \\\"apples\\\"\\n\"", R"("ok")"},
        {"getclipboard", R"("12 \"apples\"\n")"},
        {"clipboard null", R"("ok")"},
        {"getclipboard", "null"},
        {"screen 320 240", R"("ok")"},
        {"screen 0 240", R"x({"error": "usage: screen W H (1 to 10000 each)"})x"},
        {"tick", R"("ok")"},
        {"launched", "[]"},
        {"messages", "[]"},
        {"items 9999", R"({"error": "no control 9999"})"},
        {"get", R"({"error": "usage: get ID"})"},
        {"menu 4711", R"({"error": "the menu bar has no popup 4711"})"},
        {"frobnicate 1", R"({"error": "unknown command \"frobnicate\""})"},
        {"\"get\" 1035", R"({"error": "unknown command \"get\""})"},
        {"type 1029 \"open", R"({"error": "malformed JSON string"})"},
        {"quit", R"("ok")"},
    };
    std::string script = "# comments and blank lines get no answer\n\n";
    for (const auto& [command, answer] : steps) {
        script += command + "\n";
    }
    script += "get 1035\n";  // after quit: never read

    const std::vector<std::string> answers = drive(script);
    // The count proves that the comment, the blank line and the command after quit got no answer,
    // and that each step got exactly one. It also keeps the index below in range.
    ASSERT_EQ(answers.size(), steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(answers[i], steps[i].second) << steps[i].first;
    }
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(platform.queuedAnswers(), 1u);  // no box asked for the queued "yes"

    RegistryFile saved;
    EXPECT_TRUE(saved.load(options.registryFile).ok());
    // Computer, chosen by command 502, is still the category at the end, because the two later
    // selects on control 1000 are refused. It is saved as 65536.
    EXPECT_EQ(saved.number(L"HKEY_LOCAL_MACHINE\\Software\\Quenby\\TLM", L"LastTab"), 1u << 16);
}

// Just the start, the checked entry and the end of each list are compared. Area has command 501
// and is category 0, so select 1000 3 must put the check mark on 501 + 3 = 504, Flow. A separator
// shows as id 0 with an empty text.
TEST_F(DriveTest, MenuListsTheConversionsPopupWithItsCheckMark) {
    platform.setOsVersion({4, 2});
    const std::vector<std::string> answers = drive("select 1000 3\nmenu 32817\nmenu 32796\n");
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_TRUE(answers[1].starts_with(R"([{"id": 500, "text": "Conversions", "checked": false}, )"
                                       R"({"id": 0, "text": "", "checked": false}, )"
                                       R"({"id": 501, "text": "Area", "checked": false}, )"))
        << answers[1];
    EXPECT_NE(answers[1].find(R"({"id": 504, "text": "Flow", "checked": true})"),
              std::string::npos);
    EXPECT_NE(answers[1].find(R"({"id": 517, "text": "Custom", "checked": false}])"),
              std::string::npos);
    EXPECT_TRUE(answers[2].starts_with(R"([{"id": 0, "text": "Other Calculations", )"));
    EXPECT_NE(answers[2].find(R"({"id": 32771, "text": "Exit", "checked": false}])"),
              std::string::npos);
}

// Without a currency file the program opens an error box at start; code 2 is the Windows code for
// a file not found. Asking for messages also clears them, so the second query is empty. The script
// has no quit line, yet the 8 typed last is saved as on a normal exit.
TEST_F(DriveTest, MessagesShowEachBoxOnceAndTheEndOfInputShutsDownNormally) {
    const std::vector<std::string> answers = drive("messages\nmessages\ntype 1029 \"8\"\n");
    ASSERT_EQ(answers.size(), 3u);
    const std::string file = (root / "data" / "tlm_curr.txt").string();
    EXPECT_EQ(answers[0], R"([{"caption": "Error", "text": "Error opening currency file )" + file +
                              R"(.  Currency conversions will not be available.  Error code 2.", )"
                              R"("icon": "none", "buttons": "ok", "answer": "ok"}])");
    EXPECT_EQ(answers[1], "[]");
    RegistryFile saved;
    EXPECT_TRUE(saved.load(options.registryFile).ok());
    EXPECT_EQ(saved.text(L"HKEY_LOCAL_MACHINE\\Software\\Quenby\\TLM", L"LastConv"), L"8");
}

// A dialog that opens another one when its button is clicked, to see whose turn answers are.
class OpeningHandler : public platform::DialogHandler {
  public:
    explicit OpeningHandler(MemoryPlatform& platform) : platform_(platform) {}
    void onCommand(platform::Dialog& dialog, int id, int) override {
        // Both dialogs share this handler and the same buttons, so the template id is what keeps a
        // click on 10 in the inner dialog from opening yet another.
        if (id == 10 && dialog.templateId() == 900) {
            // runModal returns only when the inner dialog has ended, so this call is still running
            // while the next script lines are carried out.
            platform_.runModal(kInner, *this, &dialog);
        } else if (id == 11) {
            dialog.end(1);
        } else if (id == resources::kCmdExit) {
            // The test's script never closes the outer dialog; the exit command is what ends it,
            // with the result 0 the test expects.
            platform_.postQuit(0);
        }
    }
    static constexpr resources::ControlTemplate kControls[] = {
        {10, platform::ControlKind::PushButton, L"Open", {0, 0, 40, 20}},
        {11, platform::ControlKind::PushButton, L"Close", {0, 20, 40, 20}},
    };
    static constexpr resources::DialogTemplate kOuter{900, L"Outer", {0, 0, 100, 100}, kControls};
    static constexpr resources::DialogTemplate kInner{901, L"Inner", {0, 0, 50, 50}, kControls};

  private:
    MemoryPlatform& platform_;
};

TEST_F(DriveTest, AnActionIsAnsweredBeforeTheDialogItOpensTakesTheNextCommands) {
    // click 10 must answer ok before the inner dialog reads its first command. If the answer
    // waited for the handler to return, the line for dialog 901 would come first.
    std::istringstream in("click 10\ndialog\nclick 11\ndialog\n");
    std::ostringstream out;
    DriveSession session(in, out);
    platform.setEventSource(&session);
    OpeningHandler handler(platform);
    EXPECT_EQ(platform.runModal(OpeningHandler::kOuter, handler, nullptr), 0);
    EXPECT_EQ(linesOf(out.str()),
              (std::vector<std::string>{R"("ok")", R"({"id": 901, "caption": "Inner"})", R"("ok")",
                                        R"({"id": 900, "caption": "Outer"})"}));
}

TEST(DriveOptionsTest, ReadsTheSharedOptionsAndTheSystemVersion) {
    std::string error;
    // Covers both spellings, the value as the next argument and after an equals sign. The version
    // is two whole numbers and not a decimal, so 4.21 means major 4 and minor 21.
    const std::vector<std::string_view> args = {
        "--data", "/d", "--registry=/r.reg", "--os", "4.21", "--screen", "320x240"};
    const std::optional<DriveOptions> options = parseDriveOptions(args, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->app.dataFolder, fs::path("/d"));
    EXPECT_EQ(options->app.registryFile, fs::path("/r.reg"));
    EXPECT_EQ(options->app.os.major, 4);
    EXPECT_EQ(options->app.os.minor, 21);
    ASSERT_TRUE(options->app.screen);
    EXPECT_EQ(options->app.screen->width, 320);

    const std::optional<DriveOptions> defaults = parseDriveOptions({}, error);
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->app.os.major, 5);
    EXPECT_EQ(defaults->app.os.minor, 1);
    EXPECT_FALSE(defaults->app.screen);

    // Each list fails for its own reason: a missing or empty value, a missing part, a zero width,
    // letters for digits, an unknown option, or a number out of range, too low in 0.5 and too high
    // in 5.100.
    for (const std::vector<std::string_view>& bad : {std::vector<std::string_view>{"--os", "5"},
                                                     {"--os"},
                                                     {"--screen", "240"},
                                                     {"--screen", "0x10"},
                                                     {"--data"},
                                                     {"--data="},
                                                     {"--verbose"},
                                                     {"--os=a.b"},
                                                     {"--os", "0.5"},  // the range tallimer reads
                                                     {"--os", "5.100"}}) {
        // Cleared so that a message left by the list before cannot pass for this one's.
        error.clear();
        EXPECT_FALSE(parseDriveOptions(bad, error)) << bad[0];
        EXPECT_FALSE(error.empty());
    }
}

// Standard input with a pause: while the driver waits for the line after `before`, another
// program does `meanwhile`; then `after` comes.
class PausingInput : public std::streambuf {
  public:
    PausingInput(std::string before, std::function<void()> meanwhile, std::string after)
        : before_(std::move(before)), meanwhile_(std::move(meanwhile)), after_(std::move(after)) {
        // The read area must point into the member, because the parameter has been moved from. The
        // buffer therefore has to stay where it was built.
        setg(before_.data(), before_.data(), before_.data() + before_.size());
    }

  protected:
    int_type underflow() override {
        // The stream calls underflow when the read area is used up. The first call runs meanwhile_
        // and then switches to after_; at the next one paused_ is already true and nothing is
        // left, so the input ends.
        if (!paused_) {
            paused_ = true;
            meanwhile_();
            setg(after_.data(), after_.data(), after_.data() + after_.size());
        }
        // Returns the character without stepping over it, as underflow must; an empty after_ ends
        // the input at once.
        return gptr() < egptr() ? traits_type::to_int_type(*gptr()) : traits_type::eof();
    }

  private:
    std::string before_;
    std::function<void()> meanwhile_;
    std::string after_;
    bool paused_ = false;
};

TEST_F(DriveTest, RatesInstalledWhileTheDriverWaitsAreUsedByTheVeryNextCommand) {
    writeData("tlm_curr.txt", "UPDATED=Jun 29 2008\r\nUS Dollars, 1.0\r\nEuro, 1.25\r\n");
    // getline stops at each line end, so all four commands are carried out before the request for
    // a fifth line triggers the pause.
    PausingInput input(
        "select 1000 17\nselect 1039 1\ntype 1029 \"40\"\nget 1035\n",
        [&] {  // as tlm --update installs a file
            writeData("tlm_curr.new", "UPDATED=Feb 03 2021\r\nUS Dollars, 1.0\r\nEuro, 1.5\r\n");
            // Writing under another name and then renaming swaps the complete file in at one
            // stroke, so the program cannot read a half-written one.
            fs::rename(root / "data" / "tlm_curr.new", root / "data" / "tlm_curr.txt");
        },
        "get 1035\nget 1036\n");
    std::istream in(&input);
    std::ostringstream out;
    DriveSession session(in, out);
    platform.setEventSource(&session);
    EXPECT_EQ(app::runApplication(platform, options), 0);
    platform.setEventSource(nullptr);
    const std::vector<std::string> answers = linesOf(out.str());
    // Four answers come from before the pause and two from after it. The same 40 Euro first give
    // 50 and then 40 × 1.5 = 60, with no command in between to reload the rates.
    ASSERT_EQ(answers.size(), 6u);
    EXPECT_EQ(answers[3], R"("50.00000")");
    EXPECT_EQ(answers[4], R"("60.00000")");
    EXPECT_EQ(answers[5], R"("Currency conversions updated Feb 03 2021.")");
}

}  // namespace
}  // namespace tallimer::drive
