#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "storage/factory_folder.h"

namespace tallimer::app {
namespace {

namespace fs = std::filesystem;

class FactoryFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        prefix_ = fs::temp_directory_path() /
                  ("tallimer-factory-" +
                   std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(prefix_);
        fs::create_directories(prefix_ / "bin");
    }
    void TearDown() override { fs::remove_all(prefix_); }

    fs::path prefix_;
};

TEST_F(FactoryFolderTest, AnInstalledProgramReadsTheShareFolderBesideItsBinFolder) {
    fs::create_directories(prefix_ / "share" / "tallimer");
    for (const char* program : {"tallimer", "tlm", "tallimer-drive"}) {
        EXPECT_EQ(factoryFolderFor(prefix_ / "bin" / program), prefix_ / "share" / "tallimer");
    }
}

TEST_F(FactoryFolderTest, WithoutAnInstalledFolderTheSourceTreeIsUsed) {
    const fs::path fromBuildFolder = factoryFolderFor(prefix_ / "bin" / "tallimer");
    EXPECT_NE(fromBuildFolder, prefix_ / "share" / "tallimer");
    EXPECT_TRUE(fs::exists(fromBuildFolder / "tlm_curr.txt")) << fromBuildFolder;
    EXPECT_EQ(factoryFolderFor(fs::path()), fromBuildFolder);
}

TEST(DefaultFactoryFolder, TheEnvironmentVariableWins) {
    ::setenv("TALLIMER_FACTORY_DIR", "/somewhere/else", 1);
    EXPECT_EQ(defaultFactoryFolder(), fs::path("/somewhere/else"));
    ::unsetenv("TALLIMER_FACTORY_DIR");
    EXPECT_TRUE(fs::exists(defaultFactoryFolder() / "tlm_curr.txt"));
}

}  // namespace
}  // namespace tallimer::app
