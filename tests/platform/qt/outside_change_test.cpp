// The Qt window notices another program replacing tlm_curr.txt, as tlm --update does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <QLabel>

#include "resources/ids.h"
#include "tests/platform/qt/converter_window_fixture.h"

namespace tallimer::platform::qt::testing {
namespace {

namespace fs = std::filesystem;
namespace res = resources;

// Binary mode keeps the \r\n line ends as written. The stream closes on return, so the bytes are
// in the file before a caller renames it.
void writeFile(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Returns the index of the first item whose text matches exactly, or -1 when none does.
int itemWithText(const Dialog& dialog, int id, std::wstring_view text) {
    for (int item = 0; item < dialog.itemCount(id); ++item) {
        if (dialog.itemText(id, item) == text) {
            return item;
        }
    }
    return -1;
}

TEST_F(ConverterWindowTest, RatesRenamedOverTheCurrencyFileAreShownWithoutAnyAction) {
    const fs::path data = fs::path(scratch_.path().toStdString()) / "data";
    fs::create_directories(data);
    // Has to exist before runProgram, since the first result below is worked out from these rates.
    writeFile(data / "tlm_curr.txt", "UPDATED=Jun 29 2008\r\nUS Dollars, 1.0\r\nEuro, 1.25\r\n");
    runProgram(false, 24, [&](QtPlatform& platform, Dialog& dialog) {
        ASSERT_TRUE(dialog.userSelect(res::kTabs, itemWithText(dialog, res::kTabs, L"Currency")));
        ASSERT_TRUE(dialog.userSelect(res::kSourcePicker, 1));  // Euro
        ASSERT_TRUE(dialog.userSelect(res::kTargetPicker, 0));  // US Dollars
        ASSERT_TRUE(dialog.userType(res::kValueBox, L"10"));
        const auto* result = qobject_cast<const QLabel*>(platform.widgetOf(dialog, res::kResult));
        ASSERT_NE(result, nullptr);
        // 10 Euro at 1.25 against a dollar at 1.0 gives 12.5, shown with five decimals.
        EXPECT_TRUE(waitFor([&] { return result->text() == QStringLiteral("12.50000"); }));

        // Written beside it and renamed over it: the file the watcher held is gone.
        writeFile(data / "tlm_curr.new",
                  "UPDATED=Feb 03 2021\r\nUS Dollars, 1.0\r\nEuro, 1.5\r\nPound, 2.0\r\n");
        fs::rename(data / "tlm_curr.new", data / "tlm_curr.txt");
        // Nothing is typed or selected after the rename, so only the reloaded rate can turn the
        // result into 10 x 1.5 = 15. Euro must also still be the source.
        EXPECT_TRUE(waitFor([&] { return result->text() == QStringLiteral("15.00000"); }))
            << result->text().toStdString();
        // Pound is new in this file, so the picker's list has to be refilled along with the rates.
        EXPECT_EQ(dialog.itemCount(res::kSourcePicker), 3);

        // The watch goes on after the rename: a second replacement is noticed too.
        writeFile(data / "tlm_curr.new", "US Dollars, 1.0\r\nEuro, 2.0\r\n");
        fs::rename(data / "tlm_curr.new", data / "tlm_curr.txt");
        // 10 x 2.0 = 20, from a file that has no UPDATED line and no longer lists Pound.
        EXPECT_TRUE(waitFor([&] { return result->text() == QStringLiteral("20.00000"); }))
            << result->text().toStdString();
    });
}

}  // namespace
}  // namespace tallimer::platform::qt::testing
