// tallimer-drive's Update Currency Conversions against a server on 127.0.0.1.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "app/application.h"
#include "drive/drive_session.h"
#include "loopback_http_server.h"
#include "tests/storage/scoped_environment.h"

namespace tallimer::drive {
namespace {

namespace fs = std::filesystem;
using tallimer::testing::CannedResponse;
using tallimer::testing::LoopbackHttpServer;

// Rates are units of a currency per euro, so 1.25 US dollars or 160 yen make one euro. The feed
// has no entry for the euro itself, yet the first test expects Euro in the unit list.
constexpr std::string_view kFeed =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gesmes:Envelope><Cube>"
    "<Cube time='2024-03-05'><Cube currency='USD' rate='1.25'/>"
    "<Cube currency='JPY' rate='160'/></Cube></Cube></gesmes:Envelope>\n";

// Gives each test its own folder, registry file, platform and server. A test calls settings() and
// sets options.network before drive(), because drive() runs the whole application with the options
// as they stand at that moment.
class DriveUpdateTest : public ::testing::Test {
  protected:
    tallimer::testing::ScopedEnvironment environment;

    DriveUpdateTest() {
        // Inherited proxy variables could send the requests for the loopback server elsewhere, so
        // both are removed and no_proxy covers every host.
        environment.unset("http_proxy");
        environment.unset("all_proxy");
        environment.set("no_proxy", "*");
        // A random suffix keeps runs at the same time from sharing, and deleting, one another's
        // folder.
        std::random_device seed;
        root = fs::temp_directory_path() / ("tallimer-drive-update-" + std::to_string(seed()));
        fs::create_directories(root / "data");
        options.dataFolder = root / "data";
        options.registryFile = root / "registry.reg";
        options.factoryFolder = root / "data";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a test starts. It holds no yen, so a Yen in the list after an update must come from the
        // feed.
        std::ofstream(root / "data" / "tlm_curr.txt", std::ios::binary)
            << "UPDATED=Jun 29 2008\r\nUS Dollars, 1.0\r\nEuro, 1.25\r\n";
        server.serve("/eurofxref-daily.xml",
                     {CannedResponse::Kind::Normal, 200, std::string(kFeed), ""});
    }
    ~DriveUpdateTest() override {
        // With an error code remove_all reports a failure instead of throwing, which would end the
        // program from a destructor.
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // Replaces the whole registry file on each call. The URL is narrowed character by character
    // and both values are written without escaping, so pass ASCII without quotes or backslashes.
    void settings(const std::wstring& url, const std::string& connection) {
        std::ofstream(options.registryFile, std::ios::binary)
            << "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Quenby\\TLM]\r\n"
               "\"NewLayout\"=dword:00000000\r\n\"RasConn\"=\""
            << connection << "\"\r\n\"URL\"=\"" << std::string(url.begin(), url.end()) << "\"\r\n";
    }

    // Runs the script to its end and returns all the answers as one text. The platform outlives
    // the session, so the event source is taken away again before the local session is destroyed.
    std::string drive(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out;
        DriveSession session(in, out);
        platform.setEventSource(&session);
        app::runApplication(platform, options);
        platform.setEventSource(nullptr);
        return out.str();
    }

    fs::path root;
    app::AppOptions options;
    platform::MemoryPlatform platform;
    LoopbackHttpServer server;
};

TEST_F(DriveUpdateTest, ReferenceRatesBecomeTheCurrencyUnits) {
    settings(server.url("/eurofxref-daily.xml"), "Internet Connection");
    options.network = app::NetworkAnswer::Connected;
    // Nine script lines give nine answer lines. Item 2 of list 1039 is Yen and item 0 of 1038 is
    // the euro, so 320 yen become 320 / 160 = 2.00000.
    EXPECT_EQ(drive("select 1000 17\ncommand 32795\nget 1036\nitems 1039\nmessages\n"
                    "select 1039 2\nselect 1038 0\ntype 1029 \"320\"\nget 1035\n"),
              "\"ok\"\n\"ok\"\n\"New currency settings retrieved.\"\n"
              "[\"Euro\", \"US Dollar\", \"Yen\"]\n[]\n\"ok\"\n\"ok\"\n\"ok\"\n\"2.00000\"\n");
}

TEST_F(DriveUpdateTest, UnreachableServerShowsUnableToConnect) {
    const tallimer::testing::ClosedLoopbackPort closed;
    settings(closed.url("/x.txt"), "Internet Connection");
    options.network = app::NetworkAnswer::Connected;
    const std::string answers = drive("command 32795\nmessages\nget 1036\n");
    EXPECT_NE(answers.find("\"caption\": \"Unable to Connect\""), std::string::npos) << answers;
    EXPECT_NE(answers.find("\"Error retrieving currency settings.\""), std::string::npos);
}

TEST_F(DriveUpdateTest, RefusedConnectionEndsTheWait) {
    settings(server.url("/eurofxref-daily.xml"), "Internet Connection");
    options.network = app::NetworkAnswer::Refused;
    const std::string answers = drive("command 32795\nmessages\n");
    EXPECT_NE(answers.find("Connection status 0x23."), std::string::npos) << answers;
    // An empty request log shows that the refused connection ended the update before anything was
    // sent to the server, although the URL was one it serves.
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
}  // namespace tallimer::drive
