/*
 * Checks how the folder with the factory data files is found: first from the TALLIMER_FACTORY_DIR
 * variable, then from a share folder next to the program's bin folder, and otherwise from the
 * source tree. The fixture builds a small install prefix in a temporary folder, and the tests add
 * or omit its share folder to steer the choice.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "storage/factory_folder.h"
#include "tests/storage/scoped_environment.h"
#include "tests/storage/test_files.h"

namespace tallimer::app {
namespace {

namespace fs = std::filesystem;

class FactoryFolderTest : public ::testing::Test {
  protected:
    // Only bin is made here; a test that wants an installed layout adds share/tallimer itself.
    void SetUp() override { fs::create_directories(prefix_ / "bin"); }

    // A folder of its own, so parallel runs of this test never share one.
    tallimer::testing::TempFolder folder_;
    // Initialised from folder_, so it has to stay declared after it.
    fs::path prefix_ = folder_.path();
};

TEST_F(FactoryFolderTest, AnInstalledProgramReadsTheShareFolderBesideItsBinFolder) {
    fs::create_directories(prefix_ / "share" / "tallimer");
    // No program file is created: the folder that holds it decides, not its name or presence.
    for (const char* program : {"tallimer", "tlm", "tallimer-drive"}) {
        EXPECT_EQ(factoryFolderFor(prefix_ / "bin" / program), prefix_ / "share" / "tallimer");
    }
}

TEST_F(FactoryFolderTest, WithoutAnInstalledFolderTheSourceTreeIsUsed) {
    const fs::path fromBuildFolder = factoryFolderFor(prefix_ / "bin" / "tallimer");
    EXPECT_NE(fromBuildFolder, prefix_ / "share" / "tallimer");
    EXPECT_TRUE(fs::exists(fromBuildFolder / "tlm_curr.txt")) << fromBuildFolder;
    // An empty program path leads to the same fallback.
    EXPECT_EQ(factoryFolderFor(fs::path()), fromBuildFolder);
}

TEST(DefaultFactoryFolder, TheEnvironmentVariableWins) {
    tallimer::testing::ScopedEnvironment environment;
    environment.set("TALLIMER_FACTORY_DIR", "/somewhere/else");
    EXPECT_EQ(defaultFactoryFolder(), fs::path("/somewhere/else"));
    environment.unset("TALLIMER_FACTORY_DIR");
    EXPECT_TRUE(fs::exists(defaultFactoryFolder() / "tlm_curr.txt"));
}

}  // namespace
}  // namespace tallimer::app
