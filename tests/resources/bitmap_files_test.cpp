/*
 * Checks the table that ties bitmap numbers to SVG drawings. The drawings are read from
 * TALLIMER_IMAGES_DIR at run time, and the size written in their root element must match the
 * table. The table in turn must match the rectangles of the dialog controls that show the bitmaps,
 * so drawing, table and control have to change together. Lookups by number and the pairing of
 * normal and pressed button images are tested as well.
 */
#include "resources/bitmap_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "resources/dialogs.h"
#include "resources/ids.h"

namespace tallimer::resources::images {
namespace {

namespace res = resources;

// A file that cannot be opened yields an empty string and no error, which is how the size test
// notices a missing drawing.
std::string readImage(std::string_view fileName) {
    std::ifstream in(std::filesystem::path(TALLIMER_IMAGES_DIR) / fileName, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The value of attribute `name` on the root <svg> element, or "" without one.
std::string rootAttribute(const std::string& svg, const std::string& name) {
    const std::size_t root = svg.find("<svg");
    if (root == std::string::npos) {
        return {};
    }
    // Without a '>' the end is npos, and substr then simply takes the rest of the text.
    const std::size_t end = svg.find('>', root);
    const std::string tag = svg.substr(root, end - root);
    // The leading blank keeps "width" from matching inside "stroke-width". It also means an
    // attribute is found only after a blank, not after a line break, and only with double quotes.
    const std::string key = " " + name + "=\"";
    const std::size_t at = tag.find(key);
    if (at == std::string::npos) {
        return {};
    }
    const std::size_t from = at + key.size();
    // In <svg width="24"> the key starts at 4 and is 8 long, so the value starts at 12, the
    // closing quote is at 14, and two characters are taken.
    return tag.substr(from, tag.find('"', from) - from);
}

TEST(BitmapFiles, EachDrawingExistsAtTheBitmapsSize) {
    std::set<int> ids;
    std::set<std::string_view> names;
    for (const BitmapFile& file : kBitmapFiles) {
        SCOPED_TRACE(std::string(file.fileName));
        // insert().second is false when the number is already in the set, so a repeated entry is
        // reported at its second place.
        EXPECT_TRUE(ids.insert(file.id).second) << "bitmap listed twice";
        EXPECT_TRUE(names.insert(file.fileName).second) << "file used twice";
        const std::string svg = readImage(file.fileName);
        ASSERT_FALSE(svg.empty()) << "missing drawing";
        const std::string w = std::to_string(file.width);
        const std::string h = std::to_string(file.height);
        // The view box must start at 0 0 and equal the width and height, so that one drawing unit
        // is one pixel at the table's size.
        EXPECT_EQ(rootAttribute(svg, "viewBox"), "0 0 " + w + " " + h);
        EXPECT_EQ(rootAttribute(svg, "width"), w);
        EXPECT_EQ(rootAttribute(svg, "height"), h);
        // The closing tag shows that the drawing was not cut off.
        EXPECT_NE(svg.find("</svg>"), std::string::npos);
    }
}

TEST(BitmapFiles, LookupByBitmapNumber) {
    EXPECT_EQ(bitmapFileName(res::kBmpPinUp), "pin_up.svg");
    EXPECT_EQ(bitmapFileName(res::kBmpPanelLandscape), "panel_landscape.svg");
    // The application icon has no drawing in this table, so the name lookup gives an empty string
    // for it just as for an unknown number.
    EXPECT_EQ(bitmapFileName(res::kIconApp), "");
    EXPECT_EQ(bitmapFileName(0), "");
    EXPECT_EQ(findBitmapFile(12345), nullptr);
}

// A picture drawn at another size than its control would be stretched or cut.
TEST(BitmapFiles, EveryPictureAndImageButtonHasADrawingOfItsSize) {
    for (const res::DialogTemplate* dialog : {&res::converterDialog(), &res::aboutDialog()}) {
        for (const res::ControlTemplate& control : dialog->controls) {
            const bool pictured = control.kind == res::ControlKind::ImageButton ||
                                  control.kind == res::ControlKind::Picture;
            if (!pictured || control.bitmap == res::kIconApp) {
                continue;
            }
            SCOPED_TRACE("control " + std::to_string(control.id));
            // pressedBitmap() returns its argument for a bitmap without a pressed form, such as
            // kBmpMemory, so a plain picture of that sort is merely checked twice.
            for (const int bitmap : {control.bitmap, pressedBitmap(control.bitmap)}) {
                const BitmapFile* file = findBitmapFile(bitmap);
                ASSERT_NE(file, nullptr) << "bitmap " << bitmap;
                EXPECT_EQ(file->width, control.rect.w) << "bitmap " << bitmap;
                EXPECT_EQ(file->height, control.rect.h) << "bitmap " << bitmap;
            }
        }
    }
    // The landscape converter panel and the pin's pinned images have no control of their own.
    EXPECT_EQ(findBitmapFile(res::kBmpPanelLandscape)->width, 174);
    EXPECT_EQ(findBitmapFile(res::kBmpPanelLandscape)->height, 176);
    // The pin key's control names kBmpPinUp, so the pinned image is held to the width of that one.
    EXPECT_EQ(findBitmapFile(res::kBmpPinnedUp)->width, findBitmapFile(res::kBmpPinUp)->width);
}

TEST(ButtonImages, PressedImageOfEachButton) {
    const std::pair<int, int> pairs[] = {
        {res::kBmpPinUp, res::kBmpPinDown},
        {res::kBmpPinnedUp, res::kBmpPinnedDown},
        {res::kBmpToInputUp, res::kBmpToInputDown},
        {res::kBmpToCalculatorUp, res::kBmpToCalculatorDown},
        {res::kBmpBackspaceUp, res::kBmpBackspaceDown},
        {res::kBmpDatesUp, res::kBmpDatesDown},
        {res::kBmpClothingUp, res::kBmpClothingDown},
        {res::kBmpTipsUp, res::kBmpTipsDown},
        {res::kBmpRomanUp, res::kBmpRomanDown},
        {res::kBmpAreaCodesUp, res::kBmpAreaCodesDown},
        {res::kBmpHideKeypadUp, res::kBmpHideKeypadDown},
        {res::kBmpShowKeypadUp, res::kBmpShowKeypadDown},
    };
    for (const auto& [up, down] : pairs) {
        EXPECT_EQ(pressedBitmap(up), down) << "bitmap " << up;
    }
    EXPECT_EQ(pressedBitmap(res::kBmpMemory), res::kBmpMemory);
}

}  // namespace
}  // namespace tallimer::resources::images
