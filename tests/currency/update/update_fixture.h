#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "currency/currency_table.h"
#include "currency/update/connection_request.h"
#include "currency/update/currency_update.h"
#include "fake_update_host.h"
#include "loopback_http_server.h"
#include "tests/storage/scoped_environment.h"

namespace tallimer::testing {

inline constexpr std::string_view kLiveRates =
    "UPDATED=Jan 02 2020\r\nUS Dollars, 1.0\r\nEuro, 1.1\r\nYen, 0.009\r\n";
inline constexpr std::string_view kNewRates =
    "UPDATED=Feb 03 2021\r\nUS Dollars, 1.0\r\nEuro, 1.2\r\nPound, 1.4\r\nYen, 0.0095\r\n";

std::string readBytes(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, std::string_view bytes);
// The names in folder that an update's temporary or old files have or had: tlm_curr.tmp,
// tlm_curr.old and the install's hidden ".tlm_curr.txt.*.tmp" files.
std::vector<std::string> updateLeftovers(const std::filesystem::path& folder);

// A data folder with a live currency file loaded into a table, a loopback server, a connection
// request that reports connected and a request for "Internet Connection" against the server.
class UpdateFixture : public ::testing::Test {
  public:
    // Where a connection is refused, for the whole test.
    ClosedLoopbackPort closedPort;

  protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    UpdateOutcome runUpdate();
    // The live file and the table are exactly as before the update; nothing is left beside it.
    void expectUntouched();
    // The new rates are live and loaded; no temporary or old file is left.
    void expectInstalled(std::string_view bytes, int rows);

    std::filesystem::path folder;
    CurrencyTable table;
    LoopbackHttpServer server;
    FakeUpdateHost host;
    std::shared_ptr<FixedConnectivityProbe> probe =
        std::make_shared<FixedConnectivityProbe>(Connectivity::Connected);
    ConnectionRequest connection{probe};
    RegistryFile registry;
    UpdateRequest request;
    UpdateServices services;
};

}  // namespace tallimer::testing
