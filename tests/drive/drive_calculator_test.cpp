/*
 * Runs the whole application in-process on an in-memory platform and compares its printed JSON
 * answers with exact texts. A test builds a script of commands; drive() writes the registry file
 * from the settings string, makes a DriveSession over the script the platform's event source, runs
 * the program and returns one string per answer line. A test that wants other settings has to
 * assign them before it calls drive(). The platform outlives each run, so a failure arranged on it
 * between two runs takes effect in the second.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/common/file_url.h"
#include "core/number_text.h"
#include "drive/drive_session.h"
#include "settings/registry_file.h"
#include "tests/app/converter/keypad_keys.h"

// The calculator and the command handler end to end through tallimer-drive's command
// interpreter: keys by their command ids, then what the display, the value box, the
// clipboard, the launched pages and the message boxes show.
namespace tallimer::drive {
namespace {

namespace fs = std::filesystem;
using platform::MemoryPlatform;

constexpr std::wstring_view kTlmKey = L"HKEY_LOCAL_MACHINE\\Software\\Quenby\\TLM";

class DriveCalculatorTest : public ::testing::Test {
  protected:
    DriveCalculatorTest() {
        std::random_device seed;
        root = fs::temp_directory_path() /
               ("tallimer-drive-calc-" + std::to_string(seed()) + std::to_string(seed()));
        fs::create_directories(root / "data");
        fs::create_directories(root / "factory");
        options.dataFolder = root / "data";
        options.registryFile = root / "registry.reg";
        options.factoryFolder = root / "factory";
        // Classic look (the tabs choose the category on a portrait screen), pin released.
        settings = "\"NewLayout\"=dword:00000000\r\n\"IsPinned\"=dword:00000000\r\n";
        // With these files 40 Euro make 40 × 1.25 = 50 US Dollars, and the 20 percent VAT below
        // raises that to 60.
        writeData("tlm_curr.txt",
                  "UPDATED=Jun 29 2008\r\nUS Dollars, 1.0\r\nEuro, 1.25\r\nYen, 0.01\r\n");
        writeData("vat.txt", "Standard=20\r\n");
    }
    ~DriveCalculatorTest() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    void writeData(const std::string& name, std::string_view bytes) {
        // Binary mode keeps the line ends exactly as given. The temporary stream closes at the end
        // of the statement, so the bytes are in the file before the program reads it.
        std::ofstream(root / "data" / name, std::ios::binary) << bytes;
    }

    // Runs the whole program with the script on its standard input; the answer lines.
    std::vector<std::string> drive(const std::string& script) {
        // Rewritten before every run, so nothing an earlier drive() call of the same test saved
        // carries over into the next.
        std::ofstream(options.registryFile, std::ios::binary)
            << "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Quenby\\TLM]\r\n"
            << settings;
        std::istringstream in(script);
        std::ostringstream out;
        DriveSession session(in, out);
        platform.setEventSource(&session);
        exitCode = app::runApplication(platform, options);
        platform.setEventSource(nullptr);
        std::vector<std::string> lines;
        std::istringstream answers(out.str());
        for (std::string line; std::getline(answers, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    // The last answer of a script: what its final query returned.
    std::string lastAnswer(const std::string& script) {
        const std::vector<std::string> answers = drive(script);
        // back() on an empty vector is undefined, so a run without answers yields a text that no
        // expectation matches.
        return answers.empty() ? std::string("(no answer)") : answers.back();
    }

    fs::path root;
    app::AppOptions options;
    std::string settings;
    MemoryPlatform platform;
    int exitCode = -1;
};

// "command ID" lines for keys given by their labels.
std::string keyCommands(const std::string& labels) {
    std::string script;
    std::istringstream words(labels);
    for (std::string label; words >> label;) {
        const int id = app::testing::keyId(label);
        // An id of 0 is reported with its label, but the script is still built: the ASSERT macros
        // cannot be used in a function that returns a value.
        EXPECT_NE(id, 0) << label;
        script += "command " + std::to_string(id) + "\n";
    }
    return script;
}

struct KeySequence {
    const char* keys;
    const char* display;  // as "get 1041" answers it
};

// Every sequence a pocket-calculator user would try at the edges: entry, chaining, percent,
// 1/x and Sqrt, clearing, sign, backspace, memory, and the values that are no numbers.
const KeySequence kSequences[] = {
    {"7 .", R"("7")"},
    {"7 . 0", R"("7.0")"},
    {"7 . 0 5", R"("7.05")"},
    {"1 2 3 4 5 6 7 8 9 0 1 2", R"("123456789012")"},
    {"1 2 3 4 5 6 7 8 9 0 1 2 3", R"("123456789012")"},
    {"1 2 3 4 5 6 7 8 9 0 1 2 .", R"("123456789012")"},
    {"0 0 0 5 1 2 3 4 5 6 7 8 9 0 1 2", R"("512345678901")"},
    {"2 + 3 =", R"("5")"},
    {"2 + 3 = =", R"("5")"},
    {"2 + 3 +", R"("5")"},
    {"2 + 3 + 4 =", R"("9")"},
    {"2 0 0 + 1 0 %", R"("20")"},
    {"2 0 0 + 1 0 % =", R"("220")"},
    {"2 0 0 × 1 0 % =", R"("4000")"},
    {"5 + 4 1/x", R"("0.2")"},
    {"9 Sqrt", R"("3")"},
    {"2 - 6 = Sqrt", R"("ERROR")"},
    {"2 × 3 = C 7 =", R"("0")"},
    {"5 + +/- 3 =", R"("8")"},
    {"5 +/- . 5", R"("-5.5")"},
    {"1 . 5 Back", R"("1")"},
    {"1 . 5 Back Back", R"("0")"},
    {"1 2 . Back", R"("12")"},
    {"1 2 M+ C MR 3", R"("123")"},
    {"3 M+ C 5 + M+ C MR", R"("3")"},
    {"2 × +", R"("0")"},
    {"2 ÷ +", R"("inf")"},
    {"1 +/- ÷ 0 =", R"("-inf")"},
    {"0 ÷ 0 =", R"("ERROR")"},
    {"0 ÷ 0 = 5", R"("5")"},
    {"0 ÷ 0 = C", R"("0")"},
    {"0 ÷ 0 = + 1 =", R"("ERROR")"},
    {"1 ÷ 3 =", R"("0.33333333333")"},
    {"1 2 3 4 5 6 7 8 9 × 1 0 0 0 0 0 0 =", R"("1.234568e+014")"},
    // Backspace in every state: nothing typed, operator chosen, result shown, after a point.
    {"Back", R"("0")"},
    {"5 + Back", R"("5")"},
    {"2 + 3 = Back", R"("5")"},
    {". Back 4", R"("4")"},
    {"5 + 3 Back Back 2 =", R"("7")"},
};

// Some rows traced: in 200 + 10 % the 10 becomes 10 percent of 200, so the display shows 20 and =
// gives 220, while 200 × 20 gives 4000. Twelve digits fit and leading zeros do not count, so
// 0005123456789012 keeps 512345678901 and loses the final 2. An operator right after 2 × or 2 ÷
// gives 0 or inf, as if the missing operand were 0.
TEST_F(DriveCalculatorTest, EveryKeySequenceShowsItsDisplay) {
    for (const KeySequence& sequence : kSequences) {
        // Each sequence gets its own program run, so no row depends on a number or memory left by
        // another.
        EXPECT_EQ(lastAnswer(keyCommands(sequence.keys) + "get 1041\n"), sequence.display)
            << sequence.keys;
    }
}

TEST_F(DriveCalculatorTest, GroupingCommasShowOnTheDisplayAndReachThePinnedValueBox) {
    // This replaces the default text altogether, so NewLayout is not set in this run; the test
    // touches no category tabs.
    settings = "\"UseCommas\"=dword:00000001\r\n\"IsPinned\"=dword:00000001\r\n";
    const std::vector<std::string> answers =
        drive(keyCommands("1 2 3 4 5 6 7") + "get 1041\nget 1029\n");
    // The seven keys answer first and the two queries last, so the values are taken from the end,
    // once there are enough answers to index.
    ASSERT_GE(answers.size(), 2u);
    EXPECT_EQ(answers[answers.size() - 2], R"("1,234,567")");
    EXPECT_EQ(answers.back(), R"("1,234,567")");
}

// One session in which each step builds on the state before it. 5 miles become 8.04672 kilometers,
// and that result goes back to the calculator. While pinned, typing 1 reaches the value box; after
// the release, typing 2 makes the display 12 but leaves the box at 1. Last, 40 Euro give 50 US
// Dollars, and the transfer takes the 60 with VAT.
TEST_F(DriveCalculatorTest, MemoryIndicatorPinAndTransfers) {
    const std::vector<std::pair<std::string, std::string>> steps = {
        {"select 1000 7", R"("ok")"},  // Length
        {"select 1039 19", R"("ok")"},
        {"select 1038 13", R"("ok")"},  // Miles to Kilometers
        {"command 1009", R"("ok")"},    // 5
        {"command 1031", R"("ok")"},    // M+
        {"state 1178", R"({"text": "", "visible": true, "enabled": true, "checked": false, )"
                       R"("selected": -1, "x": 103, "y": 171, "w": 15, "h": 16})"},
        {"command 1026", R"("ok")"},  // MC
        {"state 1178", R"({"text": "", "visible": false, "enabled": true, "checked": false, )"
                       R"("selected": -1, "x": 103, "y": 171, "w": 15, "h": 16})"},
        {"command 1007", R"("ok")"},  // display to the value box
        {"get 1029", R"("5")"},
        {"get 1035", R"("8.04672")"},
        {"command 1025", R"("ok")"},  // the result back into the calculator
        {"get 1041", R"("8.04672")"},
        {"command 1144", R"("ok")"},  // pin: from now on the display feeds the value box
        {"get 1029", R"("5")"},
        {"command 1023", R"("ok")"},  // C: the transferred value kept its five decimals
        {"get 1029", R"("0")"},
        {"command 1013", R"("ok")"},  // 1
        {"get 1029", R"("1")"},
        {"get 1035", R"("1.60934")"},
        {"command 1144", R"("ok")"},  // released again
        {"command 1014", R"("ok")"},  // 2
        {"get 1041", R"("12")"},
        {"get 1029", R"("1")"},
        {"select 1000 17", R"("ok")"},  // Currency
        {"select 1039 1", R"("ok")"},
        {"select 1038 0", R"("ok")"},
        {"select 1163 1", R"("ok")"},
        {"type 1029 \"40\"", R"("ok")"},
        {"command 1025", R"("ok")"},  // takes the line with VAT
        {"get 1041", R"("60")"},
    };
    std::string script;
    for (const auto& [command, answer] : steps) {
        script += command + "\n";
    }
    const std::vector<std::string> answers = drive(script);
    ASSERT_EQ(answers.size(), steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(answers[i], steps[i].second) << steps[i].first;
    }
}

// Command 32784 copies the calculator display, 32785 the converted result and 32786 a text with
// both units and values. With a VAT rate chosen, 32785 copies the amount with VAT, while the long
// text names both amounts. With no custom entries, 32786 leaves the clipboard null instead of the
// text copied before.
TEST_F(DriveCalculatorTest, CopyCommandsGiveTheirExactTexts) {
    const std::vector<std::string> answers = drive(
        "select 1000 0\nselect 1039 0\nselect 1038 4\ntype 1029 \"10\"\n"  // Acres to Hectares
        "command 32785\ngetclipboard\n"
        "command 32786\ngetclipboard\n" +
        keyCommands("1 ÷ 8 =") +
        "command 32784\ngetclipboard\n"
        "select 1000 17\nselect 1039 1\nselect 1038 0\nselect 1163 1\ntype 1029 \"40\"\n"
        "command 32785\ngetclipboard\n"
        "command 32786\ngetclipboard\n"
        "select 1000 16\ncommand 32786\ngetclipboard\n");  // Custom without entries
    const std::vector<std::string> clipboards = {
        R"("4.04686")",
        R"("Conversion from: Acres, value 10\r\nConversion to: Hectares, value 4.04686\r\n")",
        R"("0.125")",
        R"("60.00000")",
        R"("Conversion from: Euro, value 40\r\nConversion to: US Dollars, value 50.00000, )"
        R"(with VAT 60.00000\r\n")",
        "null",
    };
    std::vector<std::string> got;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        // Dropping the ok answers leaves one entry per getclipboard. An error answer would stay in
        // the list and fail the comparison.
        if (answers[i] != R"("ok")") {
            got.push_back(answers[i]);
        }
    }
    EXPECT_EQ(got, clipboards);
}

TEST_F(DriveCalculatorTest, PasteRules) {
    struct Paste {
        std::string clipboard;  // as the "clipboard" command takes it
        std::string command;
        std::string query;
        std::string answer;
    };
    // Command 32783 leaves the value box alone when the text has no leading number or that number
    // is zero; otherwise it takes the text whole, as with 12 apples. Command 32782 reads just a
    // number: 1,234.5 stops at the comma and gives 1, 3.14159265 is cut to five decimals, and nan
    // gives 0.
    const Paste pastes[] = {
        {R"("0")", "32783", "get 1029", R"("5")"},
        {R"("0.0")", "32783", "get 1029", R"("5")"},
        {R"("abc")", "32783", "get 1029", R"("5")"},
        {"null", "32783", "get 1029", R"("5")"},
        {R"("12 apples")", "32783", "get 1029", R"("12 apples")"},
        {R"("1,234.5")", "32782", "get 1041", R"("1")"},
        {R"("3.14159265")", "32782", "get 1041", R"("3.14159")"},
        {R"("nan")", "32782", "get 1041", R"("0")"},
        {R"("\u0000\t\r\n")", "32782", "get 1041", R"("0")"},
    };
    for (const Paste& paste : pastes) {
        // The box is set to 5 first, so an ignored paste can be told from one that writes 0 or
        // empties it.
        const std::string script = "type 1029 \"5\"\nclipboard " + paste.clipboard + "\ncommand " +
                                   paste.command + "\n" + paste.query + "\n";
        EXPECT_EQ(lastAnswer(script), paste.answer) << paste.clipboard;
        EXPECT_FALSE(platform.clipboardOpen());
    }
}

TEST_F(DriveCalculatorTest, ABusyClipboardIsRetriedThenGivenUpSilently) {
    // The first copy uses up all five failures and gives up, leaving the text theirs in place
    // without a message. The second succeeds on its first attempt, the sixth in all, and copies
    // the display's 0.
    platform.failClipboardOpens(5);
    const std::vector<std::string> answers = drive(
        "clipboard \"theirs\"\ncommand 32784\ngetclipboard\nmessages\n"
        "command 32784\ngetclipboard\n");
    EXPECT_EQ(answers, (std::vector<std::string>{R"("ok")", R"("ok")", R"("theirs")", "[]",
                                                 R"("ok")", R"("0")"}));
    EXPECT_EQ(platform.clipboardOpenAttempts(), 6);
    // Each of the five failed attempts costs 200 ms on the platform's virtual clock, 1000 ms in
    // all.
    EXPECT_EQ(platform.virtualTimeMs(), 5 * 200);
}

TEST_F(DriveCalculatorTest, HelpStartsTheBrowserOnThePageOrSaysItCannot) {
    const std::string page = narrowAscii(app::fileUrl(root / "data" / "help" / "help.htm"));
    EXPECT_EQ(lastAnswer("command 32821\nlaunched\n"), "[\"" + page + "\"]");
    // Stays in force for the next run, which starts the program anew on the same platform.
    platform.failLaunches(true);
    EXPECT_EQ(lastAnswer("command 32821\nmessages\n"),
              R"([{"caption": "tlm", "text": "Unable to launch help", "icon": "none", )"
              R"("buttons": "ok", "answer": "ok"}])");
}

TEST_F(DriveCalculatorTest, AboutOpensAndClosesWithDone) {
    // The refused menu query shows that an error leaves the session usable: command 1 still closes
    // the box and dialog 154 answers again.
    EXPECT_EQ(
        drive("command 32781\ndialog\nget 1304\nmenu 1\ncommand 1\ndialog\nmessages\n"),
        (std::vector<std::string>{R"("ok")", R"({"id": 165, "caption": "About TLM"})",
                                  R"("Version 3.8")", R"({"error": "the menu bar has no popup 1"})",
                                  R"("ok")", R"({"id": 154, "caption": "Tallimer"})", "[]"}));
    // Failing to go full screen costs a message box but not the dialog, which command 1 still
    // closes.
    platform.failFullScreen(true);
    EXPECT_EQ(drive("command 32781\nmessages\ncommand 1\ndialog\n"),
              (std::vector<std::string>{
                  R"("ok")",
                  R"([{"caption": "Error", "text": "Warning: Making Fullscreen dialog failed )"
                  R"(during dialog init", "icon": "none", "buttons": "ok", "answer": "ok"}])",
                  R"("ok")", R"({"id": 154, "caption": "Tallimer"})"}));
}

TEST_F(DriveCalculatorTest, ExitSavesTheSettings) {
    // The default settings have the pin released, so command 1144 turns it on; 32771 then ends the
    // program without a quit line.
    EXPECT_EQ(drive("type 1029 \"9\"\ncommand 1144\ncommand 32771\n"),
              (std::vector<std::string>{R"("ok")", R"("ok")", R"("ok")"}));
    EXPECT_EQ(exitCode, 0);
    RegistryFile saved;
    EXPECT_TRUE(saved.load(options.registryFile).ok());
    EXPECT_EQ(saved.text(kTlmKey, L"LastConv"), L"9");
    EXPECT_EQ(saved.number(kTlmKey, L"IsPinned"), 1u);
}

}  // namespace
}  // namespace tallimer::drive
