// tlm --update through the built programs, against a server on 127.0.0.1.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "cli/command_line.h"
#include "loopback_http_server.h"

namespace tallimer::testing {
namespace {

struct Outcome {
    int status = -1;
    std::string out;
};

Outcome runShell(const std::string& command) {
    Outcome outcome;
    std::FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        outcome.out.append(buffer, got);
    }
    const int raw = pclose(pipe);
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return outcome;
}

std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

constexpr std::string_view kLive = "US Dollars, 1.0\nEuro, 1.1\n";
constexpr std::string_view kNew = "UPDATED=Feb 03 2021\nUS Dollars, 1.0\nEuro, 1.2\nYen, 0.01\n";

class TlmUpdateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name :
             {"http_proxy", "https_proxy", "all_proxy", "HTTPS_PROXY", "ALL_PROXY"}) {
            unsetenv(name);
        }
        setenv("no_proxy", "*", 1);
        char pattern[] = "/tmp/tallimer-tlm-update-XXXXXX";
        folder = mkdtemp(pattern);
        std::ofstream(folder / "tlm_curr.txt", std::ios::binary) << kLive;
        server.serve("/rates.txt", {CannedResponse::Kind::Normal, 200, std::string(kNew), ""});
        server.serve("/gone", {CannedResponse::Kind::Normal, 404, "Gone, 1\n", ""});
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    Outcome update(const std::string& path) {
        return runShell(std::string(TLM_PATH) + " --data " + folder.string() + " --update " +
                        "http://127.0.0.1:" + std::to_string(server.port()) + path + " 2>&1");
    }

    std::filesystem::path folder;
    LoopbackHttpServer server;
};

TEST_F(TlmUpdateTest, InstallsTheFileAndConvertsWithIt) {
    const Outcome outcome = update("/rates.txt");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "New currency settings retrieved.\n");
    EXPECT_EQ(readBytes(folder / "tlm_curr.txt"), kNew);
    EXPECT_FALSE(std::filesystem::exists(folder / "tlm_curr.tmp"));
    const Outcome converted = runShell(std::string(TLM_PATH) + " --data " + folder.string() +
                                       " -c Currency 1 Yen \"US Dollars\"");
    EXPECT_EQ(converted.out, "0.01000\n");
}

TEST_F(TlmUpdateTest, FailureNamesTheStepAndKeepsTheFile) {
    Outcome outcome = update("/gone");
    EXPECT_EQ(outcome.status, 3);
    EXPECT_EQ(outcome.out,
              "tlm: Error retrieving currency file.  Invalid currency file.  Error code 404.\n");
    outcome =
        runShell(std::string(TLM_PATH) + " --data " + folder.string() + " --update nowhere 2>&1");
    EXPECT_EQ(outcome.status, 3);
    EXPECT_EQ(outcome.out, "tlm: Error retrieving currency file.  Invalid URL.  Error code -1.\n");
    EXPECT_EQ(readBytes(folder / "tlm_curr.txt"), kLive);
}

TEST(TlmUpdateOptions, TakesAtMostOneUrl) {
    const std::string_view one[] = {"--update", "http://h/x"};
    CommandLineParse parsed = parseCommandLine(one);
    ASSERT_TRUE(parsed.ok);
    EXPECT_TRUE(parsed.options.updateRequested);
    EXPECT_EQ(parsed.options.updateUrl, "http://h/x");
    const std::string_view none[] = {"--update"};
    parsed = parseCommandLine(none);
    ASSERT_TRUE(parsed.ok);
    EXPECT_FALSE(parsed.options.updateUrl.has_value());
    const std::string_view two[] = {"--update=http://h/x", "more"};
    EXPECT_FALSE(parseCommandLine(two).ok);
}

}  // namespace
}  // namespace tallimer::testing
