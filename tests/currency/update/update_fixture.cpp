/*
 * Gives the update tests their files, server and checks. The proxy settings are changed once for
 * the suite; then, for each test, SetUp writes a live file into a fresh folder, loads it into the
 * table and only afterwards points the request at the server's newer rates. A test calls runUpdate
 * and then one of the two expect methods, which compare the file on disk, the table in memory and
 * the names left in the folder.
 */
#include "update_fixture.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>

#include "currency/currency_reader.h"

namespace tallimer::testing {

// Binary mode keeps CR LF as it is on disk. A file that cannot be opened reads as an empty string.
std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> updateLeftovers(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name == "tlm_curr.tmp" || name == "tlm_curr.old" ||
            (name.starts_with(".tlm_curr.txt.") && name.ends_with(".tmp"))) {
            names.push_back(name);
        }
    }
    return names;
}

namespace {
// The proxy settings the suite changed, given back when it ends.
std::unique_ptr<ScopedEnvironment> suiteEnvironment;
}  // namespace

void UpdateFixture::SetUpTestSuite() {
    // Tests talk to 127.0.0.1 only: a proxy from the environment must not take the requests.
    suiteEnvironment = std::make_unique<ScopedEnvironment>();
    for (const char* name :
         {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
        suiteEnvironment->unset(name);
    }
    suiteEnvironment->set("no_proxy", "*");
}

void UpdateFixture::TearDownTestSuite() {
    suiteEnvironment.reset();
}

void UpdateFixture::SetUp() {
    // mkdtemp writes the chosen name over the six X characters, so the pattern has to be a
    // writable array.
    char pattern[] = "/tmp/tallimer-update-XXXXXX";
    folder = mkdtemp(pattern);
    writeBytes(folder / "tlm_curr.txt", kLiveRates);
    ASSERT_TRUE(loadCurrencyFile(folder, table).ok());
    server.serve("/tlm_curr.txt", {CannedResponse::Kind::Normal, 200, std::string(kNewRates), ""});
    request.connectionName = L"Internet Connection";
    request.url = server.url("/tlm_curr.txt");
    request.connectionUrl = request.url;
    request.installFolder = folder;
    // The services hold addresses of fixture members, which live as long as the test does.
    services.connection = &connection;
    services.registry = &registry;
}

void UpdateFixture::TearDown() {
    std::filesystem::remove_all(folder);
}

UpdateOutcome UpdateFixture::runUpdate() {
    return downloadCurrencyFile(table, request, services, host);
}

void UpdateFixture::expectUntouched() {
    EXPECT_EQ(readBytes(folder / "tlm_curr.txt"), kLiveRates);
    // The row count is asserted first because the lines below index row 1.
    ASSERT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.rows()[1].name, L"Euro");
    EXPECT_DOUBLE_EQ(table.rows()[1].rate, 1.1);
    EXPECT_EQ(table.updatedText(), L"Jan 02 2020");
    EXPECT_TRUE(updateLeftovers(folder).empty());
}

void UpdateFixture::expectInstalled(std::string_view bytes, int rows) {
    EXPECT_EQ(readBytes(folder / "tlm_curr.txt"), bytes);
    EXPECT_EQ(table.rowCount(), rows);
    EXPECT_TRUE(updateLeftovers(folder).empty());
}

}  // namespace tallimer::testing
