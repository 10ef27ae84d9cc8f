/*
 * Defines the menu bars, their nested popups and one toolbar as constant tables, and gives callers
 * read-only access to them. Popups are built from the innermost outwards: an array of items
 * becomes the children of a popup entry, that entry sits in a larger array, and a bar's button
 * refers to the outermost one. The templates hold only spans and string views, so the arrays and
 * literals behind them must live as long as the program, which namespace scope ensures. Both main
 * bars draw on the same shared popups.
 */
#include "resources/menu_bars.h"

#include "resources/ids.h"
#include "resources/strings.h"

namespace tallimer::resources {
namespace {

using Kind = MenuItemTemplate::Kind;

// The text is not copied; pass a literal or something else that outlives the table.
constexpr MenuItemTemplate item(int command, std::wstring_view text) {
    return MenuItemTemplate{Kind::Item, command, text, {}};
}
constexpr MenuItemTemplate separator() {
    return MenuItemTemplate{Kind::Separator, 0, {}, {}};
}
// Keeps a view of children, so the child array has to be a named constant defined earlier, not a
// temporary.
constexpr MenuItemTemplate popup(std::wstring_view text,
                                 std::span<const MenuItemTemplate> children) {
    return MenuItemTemplate{Kind::Popup, 0, text, children};
}

// --- Shared popups ---
constexpr MenuItemTemplate kOtherCalculations[] = {
    item(kCmdAreaCodes, L"Area Codes"),     item(kCmdClothing, L"Clothing Conversions"),
    item(kCmdDates, L"Days between dates"), item(kCmdRoman, L"Roman Numerals"),
    item(kCmdTips, L"Tip Calculator"),
};
constexpr MenuItemTemplate kSettings[] = {
    item(kCmdUpdateSettings, L"Currency Update Settings"),
    item(kCmdGeneralSettings, L"General Settings"),
    item(kCmdTabOrder, L"Tab Order"),
};
constexpr MenuItemTemplate kCopy[] = {
    item(kCmdCopyFromCalculator, L"From Calculator"),
    item(kCmdCopyFromOutput, L"From Conversion Output"),
    item(kCmdCopyAll, L"All Conversion Information"),
};
constexpr MenuItemTemplate kPaste[] = {
    item(kCmdPasteToCalculator, L"To Calculator"),
    item(kCmdPasteToInput, L"To Conversion Input"),
};
// Used at two depths: directly under the Edit button of bar 169, and one level down inside the
// Menu popup of bar 643.
constexpr MenuItemTemplate kEditPopup[] = {
    popup(L"Copy", kCopy),
    popup(L"Paste", kPaste),
};

// --- Menu bar 169: File, Edit, Conversions ---
constexpr MenuItemTemplate kOldFile[] = {
    popup(L"Other Calculations", kOtherCalculations),
    item(kCmdSwapUnits, L"Swap Units"),
    item(kCmdDecimalToFraction, L"Decimal to fraction"),
    separator(),
    item(kCmdUpdateCurrency, L"Update Currency Conversions"),
    item(kCmdEditCustom, L"Edit Custom Conversions"),
    item(kCmdEditCurrency, L"Edit Currency Conversions"),
    item(kCmdEditVat, L"Edit VAT Values"),
    separator(),
    popup(L"Settings", kSettings),
    item(kCmdHelp, L"Help"),
    item(kCmdAbout, L"About TLM"),
    separator(),
    item(kCmdExit, L"Exit"),
};
// The category items (501 + j) are added at run time after these two.
constexpr MenuItemTemplate kOldConversions[] = {
    item(kCmdConversionsTitle, L"Conversions"),
    separator(),
};
// Each row gives the command, the button text and the popup. The texts are the string table's
// constants, so findString and the bar cannot differ.
constexpr MenuBarButtonTemplate kOldButtons[] = {
    {kCmdFileMenu, kTextFile, kOldFile},
    {kCmdEditMenu, kTextEdit, kEditPopup},
    {kCmdConversionsMenu, kTextConversions, kOldConversions},
};

// --- Menu bar 643: View, Menu ---
constexpr MenuItemTemplate kWm5View[] = {
    popup(L"Other Calculations", kOtherCalculations),
    item(kCmdSwapUnits, L"Swap Units"),
    item(kCmdDecimalToFraction, L"Decimal to fraction"),
};
// Repeats commands of kOldFile under the same ids; a command meant for both bars has to be added
// to both tables.
constexpr MenuItemTemplate kWm5Menu[] = {
    popup(L"Edit", kEditPopup),
    separator(),
    item(kCmdUpdateCurrency, L"Update Currency Conversions"),
    item(kCmdEditCustom, L"Edit Custom Conversions"),
    item(kCmdEditCurrency, L"Edit Currency Conversions"),
    item(kCmdEditVat, L"Edit VAT Values"),
    separator(),
    popup(L"Settings", kSettings),
    item(kCmdHelp, L"Help"),
    item(kCmdAbout, L"About TLM"),
    separator(),
    item(kCmdExit, L"Exit"),
};
constexpr MenuBarButtonTemplate kWm5Buttons[] = {
    {kCmdViewMenu, kTextView, kWm5View},
    {kCmdMainMenu, kTextMenu, kWm5Menu},
};

// --- Menu bars of the dialogs opened over the converter screen ---
constexpr MenuBarButtonTemplate kDoneButtons[] = {
    {kCmdOk, L"Done", {}},
};
// With an empty popup each button sends its own command.
constexpr MenuBarButtonTemplate kOkCancelButtons[] = {
    {kCmdOk, L"OK", {}},
    {kCmdCancel, L"Cancel", {}},
};

constexpr MenuBarTemplate kMenuBars[] = {
    {kMenuBarOld, kOldButtons},
    {kMenuBarWm5, kWm5Buttons},
    {kMenuBarDone, kDoneButtons},
    {kMenuBarOkCancel, kOkCancelButtons},
};

// The second value is the image's index in the strip, 0 to 2; the separator has no image and takes
// -1.
constexpr ToolbarButtonTemplate kOldToolbar[] = {
    {true, -1, 0},
    {false, 0, kCmdSwapUnits},
    {false, 1, kCmdDecimalToFraction},
    {false, 2, kCmdUpdateCurrency},
};

// Because the menu buttons come first and the separator is skipped, toolbar entry i has its tip at
// i + 2: Swap Units is entry 1 there and entry 3 here.
constexpr std::wstring_view kOldToolTips[] = {
    L"", L"", L"", L"Swap Units", L"Convert Decimal to Fraction", L"Update Currency Settings",
};

}  // namespace

const MenuBarTemplate* findMenuBar(int id) {
    // The loop variable must stay a reference: the address returned is that of the table entry,
    // which remains valid for the whole run.
    for (const MenuBarTemplate& bar : kMenuBars) {
        if (bar.id == id) {
            return &bar;
        }
    }
    return nullptr;
}

std::span<const ToolbarButtonTemplate> oldMenuBarToolbar() {
    return kOldToolbar;
}

std::span<const std::wstring_view> oldMenuBarToolTips() {
    return kOldToolTips;
}

}  // namespace tallimer::resources
