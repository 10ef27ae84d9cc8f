/*
 * Runs the settings store against real files in a temporary folder. loadSettings reads the
 * registry into Settings, startupStateFrom turns that into the state the program starts with, and
 * saveSettings writes preferences and conversion state back. A missing key is created on a
 * read-write load and gives the normal defaults, while an unusable registry gives a separate set
 * of fallbacks and blocks saving. Tests that save load first, as the store relies on the key that
 * loading finds or creates. The last test covers how the paths are chosen.
 */
#include "settings/settings_store.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <map>

#include "settings/settings_paths.h"
#include "storage/atomic_file.h"
#include "tests/storage/scoped_environment.h"
#include "tests/storage/test_files.h"

namespace tallimer {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

// These are the exact bytes of a registry with an empty TLM key. Because the text ends right after
// the key line, value lines can be appended directly.
constexpr std::string_view kHeader = "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Quenby\\TLM]\n";

// Each test gets its own folder. It is declared first, so it is constructed before the other
// members and destroyed after them.
class SettingsStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The default installation folder is derived from this variable. Pointing it into the
        // temporary folder makes the result predictable and independent of the user's own data.
        environment.set("XDG_DATA_HOME", (folder / "share").string());
        // The config folder is only named here, not created, so the first-start test also covers a
        // missing parent folder.
        registryPath = folder / "config" / "registry.reg";
    }

    // The values land under the TLM key, but the text may also open further keys, since it is
    // simply appended to the header.
    void writeRegistry(std::string_view values) {
        std::filesystem::create_directories(registryPath.parent_path());
        writeBytes(registryPath, std::string(kHeader) + std::string(values));
    }
    Settings load(SettingsAccess access = SettingsAccess::ReadWrite) {
        // A new store for each call means that nothing is remembered between loads; the result
        // depends on the file alone. With the default access, this call can create the file.
        return SettingsStore(registryPath, {}, access).loadSettings();
    }

    TempFolder folder;
    testing::ScopedEnvironment environment;
    std::filesystem::path registryPath;
};

TEST_F(SettingsStoreTest, FirstStartCreatesTheKeyAndTakesEveryDefault) {
    const Settings settings = load();
    // A file that does not exist yet counts as success here, because the load was able to create
    // it.
    EXPECT_TRUE(settings.loadResult.ok());
    EXPECT_EQ(settings.precision, 5);
    EXPECT_TRUE(settings.newLayout);
    EXPECT_TRUE(settings.isPinned);
    EXPECT_FALSE(settings.useCommas);
    EXPECT_FALSE(settings.shortLabels);
    EXPECT_FALSE(settings.wm5OldToolbar);
    EXPECT_FALSE(settings.hangUp);
    EXPECT_EQ(settings.startupTab, -1);
    EXPECT_EQ(settings.lastTab, 0u);
    EXPECT_EQ(settings.lastVat, 0);
    EXPECT_EQ(settings.lastConv, L"0");
    EXPECT_EQ(settings.lastTipPercent, L"15.0");
    EXPECT_EQ(settings.rasConn, L"Internet Connection");
    EXPECT_EQ(settings.url, L"https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml");
    EXPECT_EQ(settings.tabOrder, L"");
    EXPECT_EQ(settings.installFolder, folder / "share" / "tallimer");
    // Only the empty key is written at first start. The defaults stay in the program until a save
    // stores them.
    EXPECT_EQ(readBytes(registryPath), kHeader);
}

TEST_F(SettingsStoreTest, ReadOnlyAccessNeverCreatesTheFile) {
    // Precision 5 is the normal default. The fallback for an unusable registry would be 4, so a
    // reader treats a missing file as a first start and not as a failure.
    EXPECT_EQ(load(SettingsAccess::ReadOnly).precision, 5);
    EXPECT_FALSE(std::filesystem::exists(registryPath));
    EXPECT_EQ(SettingsStore(registryPath, {}, SettingsAccess::ReadOnly).saveOldToolbar(true).code,
              kResultRefused);
}

TEST_F(SettingsStoreTest, ReadsStoredValuesFlagsAndTheRenamedConnection) {
    writeRegistry(
        "\"Precision\"=dword:00000003\n"
        "\"UseCommas\"=dword:00000001\n"
        "\"NewLayout\"=dword:00000002\n"  // only 1 is on
        "\"IsPinned\"=dword:00000000\n"
        "\"StartupTab\"=dword:00000007\n"
        "\"LastTab\"=dword:000c0102\n"
        "\"LastVAT\"=dword:00000002\n"
        "\"LastConv\"=\"12,5\"\n"
        "\"LastTipPercent\"=\"20\"\n"
        "\"RasConn\"=\"Existing Connection\"\n"
        "\"HangUp\"=dword:00000001\n"
        "\"WM5OldToolbar\"=dword:00000001\n"
        "\"URL\"=\"http://example.org/r.txt\"\n"
        "\"ShortLabels\"=\"1\"\n");  // wrong type: default
    const Settings settings = load();
    EXPECT_EQ(settings.precision, 3);
    EXPECT_TRUE(settings.useCommas);
    EXPECT_FALSE(settings.newLayout);
    EXPECT_FALSE(settings.isPinned);
    EXPECT_EQ(settings.startupTab, 7);
    // The packed value is 0x000c0102: 12 * 65536 + 1 * 256 + 2 = 786690. startupStateFrom splits
    // it again below into category 12, source 1 and target 2.
    EXPECT_EQ(settings.lastTab, 786690u);
    EXPECT_EQ(settings.lastVat, 2);
    EXPECT_EQ(settings.lastConv, L"12,5");
    EXPECT_EQ(settings.lastTipPercent, L"20");
    // The stored name Existing Connection is replaced by its newer name while loading, so callers
    // see only the new one.
    EXPECT_EQ(settings.rasConn, L"Internet Connection");
    EXPECT_TRUE(settings.hangUp);
    EXPECT_TRUE(settings.wm5OldToolbar);
    EXPECT_EQ(settings.url, L"http://example.org/r.txt");
    EXPECT_FALSE(settings.shortLabels);

    const StartupState start = startupStateFrom(settings);
    EXPECT_EQ(start.last.category, 12);
    EXPECT_EQ(start.last.sourceIndex, 1);
    EXPECT_EQ(start.last.targetIndex, 2);
}

TEST_F(SettingsStoreTest, OutOfRangeAndOverlongValuesAreTamed) {
    // Three limits are tested at once: a number above the range is clamped to 5, a text of 256
    // characters is dropped for its default, and one of 255 is kept whole.
    writeRegistry("\"Precision\"=dword:00000009\n\"LastConv\"=\"" + std::string(256, '1') +
                  "\"\n\"URL\"=\"" + std::string(255, 'u') + "\"\n");
    Settings settings = load();
    EXPECT_EQ(settings.precision, 5);
    EXPECT_EQ(settings.lastConv, L"0");  // too long for the read buffer: the default
    EXPECT_EQ(settings.url.size(), 255u);
    writeRegistry("\"Precision\"=dword:ffffffff\n");
    // The number is taken as signed, so ffffffff is -1 and is raised to the lower bound 2. Read as
    // unsigned, it would have ended at 5.
    EXPECT_EQ(load().precision, 2);
}

TEST_F(SettingsStoreTest, SourcePicksOfTheWrongLengthForgetTheLastConversion) {
    // The source list has 17 numbers instead of 18, while the target list is complete. Without
    // valid source picks the last conversion is forgotten too, although LastTab and LastConv hold
    // usable values. The target picks are judged separately and survive.
    writeRegistry(
        "\"SPickOrder\"=\"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17\"\n"
        "\"DPickOrder\"=\"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18\"\n"
        "\"LastTab\"=dword:000c0102\n"
        "\"LastConv\"=\"99\"\n");
    const StartupState start = startupStateFrom(load());
    EXPECT_EQ(start.sourcePicks, CategoryList{});
    EXPECT_EQ(start.targetPicks[17], 18);
    EXPECT_EQ(start.last.category, 0);
    EXPECT_EQ(start.last.sourceIndex, 0);
    EXPECT_EQ(start.lastConv, L"0");
}

TEST_F(SettingsStoreTest, NegativePicksStartAtTheFirstUnit) {
    // Both lists have 18 entries, so only the negative numbers change, each becoming 0. The other
    // picks and LastConv stay, unlike with a list of the wrong length.
    writeRegistry(
        "\"SPickOrder\"=\"-3,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\"\n"
        "\"DPickOrder\"=\"0,-1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,7\"\n"
        "\"LastConv\"=\"42\"\n");
    const StartupState start = startupStateFrom(load());
    EXPECT_EQ(start.sourcePicks[0], 0);
    EXPECT_EQ(start.sourcePicks[1], 2);
    EXPECT_EQ(start.targetPicks[1], 0);
    EXPECT_EQ(start.targetPicks[17], 7);
    EXPECT_EQ(start.lastConv, L"42");
}

TEST_F(SettingsStoreTest, SaveWritesEveryValueInOrderAndKeepsOtherKeys) {
    writeRegistry(
        "\"WM5OldToolbar\"=dword:00000001\n"
        "\"RasConn\"=\"Existing Connection\"\n"
        "\n[HKEY_LOCAL_MACHINE\\Software\\Cache]\n\"Path\"=\"/tmp/c\"\n");
    SettingsStore store(registryPath);
    Settings preferences = store.loadSettings();
    preferences.wm5OldToolbar = false;  // must not be written by the save at exit
    ConversionState state;
    // The conversion state carries what the preferences lack: tab order, picks and the current
    // conversion. Category 12 with indices 1 and 2 must come out as LastTab 000c0102.
    state.tabOrder = {17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    state.sourcePicks[12] = 1;
    state.targetPicks[12] = 2;
    state.category = 12;
    state.sourceIndex = 1;
    state.targetIndex = 2;
    // A text of 300 characters is cut to 254 when saved. Written whole, it would be longer than
    // the 256 characters that already load as the default.
    state.valueText = std::wstring(300, L'9');
    ASSERT_EQ(store.saveSettings(preferences, state).code, kResultOk);

    // Twelve zeros stand for categories 0 to 11, so the next number written is the pick of
    // category 12.
    const std::string zeros = "0,0,0,0,0,0,0,0,0,0,0,0,";
    // WM5OldToolbar and RasConn were already in the file and keep their places, RasConn with its
    // new name. The other values are appended in a set order before the blank line, and the Cache
    // key follows unchanged.
    EXPECT_EQ(readBytes(registryPath),
              std::string(kHeader) +
                  "\"WM5OldToolbar\"=dword:00000001\n"
                  "\"RasConn\"=\"Internet Connection\"\n"
                  "\"URL\"=\"https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml\"\n"
                  "\"ShortLabels\"=dword:00000000\n"
                  "\"StartupTab\"=dword:ffffffff\n"
                  "\"UseCommas\"=dword:00000000\n"
                  "\"NewLayout\"=dword:00000001\n"
                  "\"HangUp\"=dword:00000000\n"
                  "\"IsPinned\"=dword:00000001\n"
                  "\"Precision\"=dword:00000005\n"
                  "\"LastVAT\"=dword:00000000\n"
                  "\"LastTipPercent\"=\"15.0\"\n"
                  "\"TabOrder\"=\"17,16,15,14,13,12,11,10,9,8,7,6,5,4,3,2,1,0\"\n"
                  "\"SPickOrder\"=\"" +
                  zeros +
                  "1,0,0,0,0,0\"\n"
                  "\"DPickOrder\"=\"" +
                  zeros +
                  "2,0,0,0,0,0\"\n"
                  "\"LastTab\"=dword:000c0102\n"
                  "\"LastConv\"=\"" +
                  std::string(254, '9') +
                  "\"\n"
                  "\n[HKEY_LOCAL_MACHINE\\Software\\Cache]\n\"Path\"=\"/tmp/c\"\n");

    const StartupState start = startupStateFrom(store.loadSettings());
    EXPECT_EQ(start.tabOrder, state.tabOrder);
    EXPECT_EQ(start.sourcePicks, state.sourcePicks);
    EXPECT_EQ(start.targetPicks, state.targetPicks);
}

TEST_F(SettingsStoreTest, OldToolbarIsWrittenOnItsOwn) {
    SettingsStore store(registryPath);
    // The returned settings are not needed; this load creates the file with its key, which the
    // save below then extends.
    store.loadSettings();
    ASSERT_EQ(store.saveOldToolbar(true).code, kResultOk);
    EXPECT_EQ(readBytes(registryPath), std::string(kHeader) + "\"WM5OldToolbar\"=dword:00000001\n");
    EXPECT_TRUE(store.loadSettings().wm5OldToolbar);
}

TEST_F(SettingsStoreTest, NothingIsSavedWhenTheKeyIsGone) {
    SettingsStore store(registryPath);
    const Settings settings = store.loadSettings();
    // The file is replaced after the load, as another program might do. The save has to notice
    // that the TLM key is gone and report ENOENT, not recreate the key from what it read earlier.
    const std::string otherProgram = "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Other]\n";
    writeBytes(registryPath, otherProgram);
    EXPECT_EQ(store.saveSettings(settings, {}).code, ENOENT);
    EXPECT_EQ(readBytes(registryPath), otherProgram);
}

TEST_F(SettingsStoreTest, FailedSaveLeavesThePreviousFileByteForByte) {
    writeRegistry("\"Precision\"=dword:00000003\n");
    const std::string before = readBytes(registryPath);
    SettingsStore store(registryPath);
    Settings settings = store.loadSettings();
    settings.precision = 2;
    // The fault is set after the file is prepared and loaded, so only the save runs into it.
    // Precision changes from 3 to 2 first, which makes the new content differ from the old and the
    // final comparison meaningful.
    ScopedWriteFault fault({WriteFaultStep::Write, 40, ENOSPC});
    EXPECT_EQ(store.saveSettings(settings, {}).code, ENOSPC);
    EXPECT_EQ(readBytes(registryPath), before);
}

TEST_F(SettingsStoreTest, UnreadableRegistryFallsBackAndIsNeverOverwritten) {
    // This call is only there to create the config folder; the next write replaces the whole
    // content.
    writeRegistry("");
    const std::string notes = "not a registry \x01\x02\n";
    writeBytes(registryPath, notes);
    for (const auto& path : {registryPath, folder.path()}) {  // garbage, and a folder
        SettingsStore store(path);
        const Settings settings = store.loadSettings();
        EXPECT_FALSE(settings.loadResult.ok());
        // Precision 4 and hangUp true belong to the fallback set; the normal defaults are 5 and
        // false. These two values show which set was applied.
        EXPECT_EQ(settings.precision, 4);
        EXPECT_TRUE(settings.hangUp);
        EXPECT_TRUE(settings.newLayout);
        EXPECT_EQ(settings.lastConv, L"0");
        EXPECT_EQ(settings.installFolder, folder / "share" / "tallimer");
        // Both ways of saving are refused after such a load, so the user's file cannot be replaced
        // by fallback values.
        EXPECT_EQ(store.saveSettings(settings, {}).code, kResultRefused);
        EXPECT_EQ(store.saveOldToolbar(true).code, kResultRefused);
    }
    EXPECT_EQ(readBytes(registryPath), notes);
    // --data wins even then.
    EXPECT_EQ(SettingsStore(registryPath, "/data").loadSettings().installFolder, "/data");
}

TEST_F(SettingsStoreTest, MissingKeyThatCannotBeCreatedFallsBack) {
    // The fault stays active for the whole test. A read-write load tries to create the key and
    // fails, giving precision 4. The read-only load at the end makes no such attempt and gets the
    // normal 5.
    ScopedWriteFault fault({WriteFaultStep::Create, 0, EACCES});
    const Settings settings = load();
    EXPECT_FALSE(settings.loadResult.ok());
    EXPECT_EQ(settings.precision, 4);
    EXPECT_FALSE(std::filesystem::exists(registryPath));
    EXPECT_EQ(load(SettingsAccess::ReadOnly).precision, 5);  // readers do not create it
}

TEST_F(SettingsStoreTest, InstallationFolderFromTheInstallerKeyOrOverride) {
    // The leading line break puts a blank line between the empty TLM key and the installer key.
    const std::string installer =
        "\n[HKEY_LOCAL_MACHINE\\Software\\Apps\\Quenby Software Tallimer]\n";
    // InstlDir wins although InstallDir comes first in the file. InstallDir is used when InstlDir
    // is empty, a value of the wrong type leads to the default data folder, and a folder given to
    // the constructor beats them all.
    writeRegistry(installer + "\"InstallDir\"=\"/opt/b\"\n\"InstlDir\"=\"/opt/a\"\n");
    EXPECT_EQ(load().installFolder, "/opt/a");
    writeRegistry(installer + "\"InstallDir\"=\"/opt/b\"\n\"InstlDir\"=\"\"\n");
    EXPECT_EQ(load().installFolder, "/opt/b");
    writeRegistry(installer + "\"InstlDir\"=dword:00000001\n");
    EXPECT_EQ(load().installFolder, folder / "share" / "tallimer");
    EXPECT_EQ(SettingsStore(registryPath, "/mnt/data").loadSettings().installFolder, "/mnt/data");
}

TEST(SettingsPaths, RegistryDataAndCacheFoldersFollowTheOverridesInOrder) {
    std::map<std::string, std::string> env;
    // The lookup reads a map instead of the process environment and gives no value for an absent
    // name. It captures the map by reference, so variables added later in the test take effect at
    // the next call.
    const EnvironmentLookup lookup = [&](const char* name) -> std::optional<std::string> {
        const auto found = env.find(name);
        return found == env.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
    env["HOME"] = "/home/u";
    EXPECT_EQ(resolveRegistryPath({}, lookup), "/home/u/.config/tallimer/registry.reg");
    EXPECT_EQ(defaultDataFolder(lookup), "/home/u/.local/share/tallimer");
    EXPECT_EQ(cacheFolder(lookup), "/home/u/.cache/tallimer");
    // Relative folders are ignored, so the paths below HOME stay in force until an absolute one is
    // set.
    env["XDG_CONFIG_HOME"] = "relative/ignored";
    env["XDG_CACHE_HOME"] = "relative/ignored";
    EXPECT_EQ(cacheFolder(lookup), "/home/u/.cache/tallimer");
    env["XDG_CACHE_HOME"] = "/xdg/cache";
    EXPECT_EQ(cacheFolder(lookup), "/xdg/cache/tallimer");
    env["XDG_DATA_HOME"] = "/xdg/data";
    // The data folder has no influence on the registry path, which still comes from HOME because
    // the config variable is relative.
    EXPECT_EQ(resolveRegistryPath({}, lookup), "/home/u/.config/tallimer/registry.reg");
    EXPECT_EQ(defaultDataFolder(lookup), "/xdg/data/tallimer");
    env["XDG_CONFIG_HOME"] = "/xdg/config";
    EXPECT_EQ(resolveRegistryPath({}, lookup), "/xdg/config/tallimer/registry.reg");
    // This variable names the registry file itself, so no program folder or file name is appended.
    // Only an explicitly passed path ranks higher.
    env["TALLIMER_REGISTRY"] = "/env/r.reg";
    EXPECT_EQ(resolveRegistryPath({}, lookup), "/env/r.reg");
    EXPECT_EQ(resolveRegistryPath("/explicit.reg", lookup), "/explicit.reg");
}

}  // namespace
}  // namespace tallimer
