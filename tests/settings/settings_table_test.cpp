/*
 * Checks the table that ties each setting to a registry name and a field of Settings. Reading,
 * writing and defaults all work from this table, so a wrong entry would affect them together. The
 * tests verify that names and fields are unique, send values through a registry in memory, and
 * compare the two sets of defaults.
 */
#include "settings/settings_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "settings/registry_file.h"

namespace tallimer {
namespace {

constexpr std::wstring_view kKey = L"HKEY_LOCAL_MACHINE\\Software\\Quenby\\TLM";

TEST(SettingsTable, EachSettingIsListedOnceAndFoundByItsRegistryName) {
    std::set<std::wstring_view> names;
    std::vector<SettingField> fields;
    for (const SettingDefinition& setting : kSettingsTable) {
        EXPECT_TRUE(names.insert(setting.name).second);
        EXPECT_EQ(std::count(fields.begin(), fields.end(), setting.field), 0);
        fields.push_back(setting.field);
        // Comparing addresses proves that the lookup returns the table entry itself. A duplicate
        // name would return the earlier entry and fail here.
        EXPECT_EQ(findSetting(setting.name), &setting);
    }
    EXPECT_EQ(findSetting(L"precision"), findSetting(L"Precision"));
    // The installer's value is not a setting, so the lookup gives a null pointer that callers have
    // to expect.
    EXPECT_EQ(findSetting(L"InstlDir"), nullptr);
}

TEST(SettingsTable, WrittenValuesReadBackTheSame) {
    Settings written;
    // Most values here differ from the defaults, so a setting that is skipped in either direction
    // shows up as a mismatch.
    written.precision = 3;
    written.useCommas = true;
    written.newLayout = false;
    written.wm5OldToolbar = true;
    written.startupTab = 7;
    written.lastTab = 0x000c0102;
    written.url = L"http://example.org/r.txt";
    written.lastConv = L"12,5";
    RegistryFile registry;
    for (const SettingDefinition& setting : kSettingsTable) {
        writeSetting(registry, kKey, setting, written);
    }
    Settings read;
    readSettings(registry, kKey, read);
    EXPECT_EQ(read.precision, 3);
    EXPECT_TRUE(read.useCommas);
    EXPECT_FALSE(read.newLayout);
    EXPECT_TRUE(read.wm5OldToolbar);
    EXPECT_EQ(read.startupTab, 7);
    EXPECT_EQ(read.lastTab, 0x000c0102u);
    EXPECT_EQ(read.url, written.url);
    EXPECT_EQ(read.lastConv, written.lastConv);
    EXPECT_EQ(read.rasConn, L"Internet Connection");
}

TEST(SettingsTable, UnreadableRegistryTakesItsOwnFallbacks) {
    Settings settings;
    // Starting from 2 shows that the call overwrites what the settings already hold. The second
    // call then replaces the fallbacks 4 and true with the normal 5 and false.
    settings.precision = 2;
    applySettingDefaults(settings, true);
    EXPECT_EQ(settings.precision, 4);
    EXPECT_TRUE(settings.hangUp);
    EXPECT_TRUE(settings.isPinned);
    applySettingDefaults(settings, false);
    EXPECT_EQ(settings.precision, 5);
    EXPECT_FALSE(settings.hangUp);
}

}  // namespace
}  // namespace tallimer
