/*
 * Runs the whole application in tests against an in-memory platform and a temporary folder tree of
 * its own. A test fills the data files and presets first, then hands its actions to a run, which
 * saves the presets to the registry file, scripts the actions as events and ends with an exit
 * command. The folders and the registry file outlast a run, so a second run in the same test
 * starts from what the first one left.
 */
#include "tests/app/app_fixture.h"

#include <chrono>
#include <fstream>
#include <random>

#include "app/application.h"
#include "app/converter/converter_screen.h"
#include "resources/ids.h"

namespace tallimer::app::testing {

AppTest::AppTest() {
    std::random_device seed;
    root = fs::temp_directory_path() /
           ("tallimer-app-test-" + std::to_string(seed()) + "-" + std::to_string(seed()));
    data = root / "data";
    registry = root / "registry.reg";
    factory = root / "factory";
    fs::create_directories(data);
    fs::create_directories(factory);
    options.dataFolder = data;
    options.registryFile = registry;
    options.factoryFolder = factory;
}

AppTest::~AppTest() {
    std::error_code ec;
    // A test may have taken rights away from root, and a folder without write permission cannot be
    // emptied. The error codes keep this destructor from throwing over a failed cleanup.
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root, ec);
}

void AppTest::writeData(std::string_view name, std::string_view bytes) const {
    std::ofstream out(data / name, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void AppTest::replaceDataFromOutside(std::string_view name, std::string_view bytes) const {
    const fs::path target = data / name;
    const fs::path replacement = data / (std::string(name) + ".new");
    {
        // The inner block closes the stream, so all bytes are flushed before the rename puts the
        // file in place.
        std::ofstream out(replacement, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::error_code missing;
    // When there is no target yet, missing is set and the new file keeps its natural time.
    const fs::file_time_type before = fs::last_write_time(target, missing);
    fs::rename(replacement, target);
    if (!missing) {
        // Two writes in quick succession could carry the same time. Moving five seconds past the
        // old one makes the modification time differ whatever the clock's resolution.
        fs::last_write_time(target, before + std::chrono::seconds(5));
    }
}

void AppTest::writeCurrencyFile() const {
    writeData("tlm_curr.txt",
              ";\r\nUPDATED=Jun 29 2008\r\nUS Dollars, 1.0\r\nEuro, 1.25\r\nYen, 0.01\r\n");
}

void AppTest::writeCustomFile() const {
    writeData("tlm_cust.txt",
              "// mine\r\nCentimeter,100,Meter,Centimeter/Meter Conversion\r\nA,2,B\r\n");
}

void AppTest::setNumber(std::wstring_view name, std::uint32_t value) {
    presets.setNumber(kTlmKey, name, value);
}

void AppTest::setText(std::wstring_view name, std::wstring_view value) {
    presets.setText(kTlmKey, name, value);
}

RegistryFile AppTest::savedRegistry() const {
    RegistryFile file;
    (void)file.load(registry);  // none yet: no values
    return file;
}

void AppTest::applyPresets() {
    // Without presets nothing is saved, so a run can also start with no registry file at all.
    if (!presets.keys().empty()) {
        // Laid over what the last run saved, as a user editing the file would.
        RegistryFile file;
        (void)file.load(registry);  // none yet: only the presets
        for (const RegistryKey& key : presets.keys()) {
            for (const RegistryValue& value : key.values) {
                if (value.kind == RegistryValue::Kind::Number) {
                    file.setNumber(key.path, value.name, value.number);
                } else {
                    file.setText(key.path, value.name, value.text);
                }
            }
        }
        EXPECT_EQ(file.save(registry).code, 0);
        // Emptied so that the next run does not lay the same presets over values the program has
        // saved since.
        presets = RegistryFile();
    }
}

int AppTest::run(const std::function<void(platform::MemoryPlatform&, platform::Dialog&)>& body) {
    applyPresets();
    platform::ScriptedEvents script;
    script.add([&](platform::MemoryPlatform& p) {
        // A failed ASSERT returns from this lambda only, not from run, and body is then skipped.
        ASSERT_NE(p.topDialog(), nullptr);
        ASSERT_EQ(p.topDialog()->templateId(), resources::kDlgConverter);
        if (body) {
            body(p, *p.topDialog());
        }
    });
    // The exit goes to whichever dialog is on top, so body has to close the dialogs it opened.
    script.add(
        [](platform::MemoryPlatform& p) { p.topDialog()->userCommand(resources::kCmdExit); });
    platform.setEventSource(&script);
    const int code = runApplication(platform, options, &finalSave);
    // The script is a local object; the platform must not keep a pointer to it after the return.
    platform.setEventSource(nullptr);
    return code;
}

int AppTest::runSteps(const std::vector<Step>& steps) {
    applyPresets();
    platform::ScriptedEvents script;
    for (const Step& step : steps) {
        // Holding each step by reference is enough, because the script is used only while steps is
        // still alive.
        script.add([&step](platform::MemoryPlatform& p) {
            ASSERT_NE(p.topDialog(), nullptr);
            step(p, *p.topDialog());
        });
    }
    script.add([](platform::MemoryPlatform& p) {
        ASSERT_FALSE(p.dialogs().empty());
        // Unlike run, this addresses the front entry of the dialog list instead of the top dialog.
        p.dialogs().front()->userCommand(resources::kCmdExit);
    });
    platform.setEventSource(&script);
    const int code = runApplication(platform, options, &finalSave);
    platform.setEventSource(nullptr);
    return code;
}

void chooseCategory(platform::Dialog& dialog, int position) {
    // The category can be chosen through either of two controls; the selection goes to the tabs
    // when they are visible, otherwise to the picker.
    const int chooser =
        dialog.isVisible(resources::kTabs) ? resources::kTabs : resources::kCategoryPicker;
    ASSERT_TRUE(dialog.userSelect(chooser, position));
}

std::vector<std::wstring> itemsOf(const platform::Dialog& dialog, int id) {
    std::vector<std::wstring> texts;
    for (int i = 0; i < dialog.itemCount(id); ++i) {
        texts.push_back(dialog.itemText(id, i));
    }
    return texts;
}

int indexOf(const platform::Dialog& dialog, int id, std::wstring_view text) {
    for (int i = 0; i < dialog.itemCount(id); ++i) {
        if (dialog.itemText(id, i) == text) {
            return i;
        }
    }
    // No item has exactly this text. With duplicates, the loop has already returned the first
    // position.
    return -1;
}

ConverterScreen& screenOf(platform::Dialog& dialog) {
    // The cast to a reference throws std::bad_cast when the dialog's handler is of another type,
    // so a wrong dialog fails the test at once.
    return dynamic_cast<ConverterScreen&>(*dialog.handler());
}

}  // namespace tallimer::app::testing
