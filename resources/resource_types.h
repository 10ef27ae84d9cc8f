#pragma once

#include <span>
#include <string_view>

namespace tallimer::resources {

// Rectangle in layout pixels of the device screen (x, y of the top left corner).
struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

enum class ControlKind {
    Static,       // text label; also the result and note lines
    Picture,      // static control showing a bitmap
    GroupBox,     // frame with a caption
    Edit,         // edit box
    PushButton,   // button with text
    ImageButton,  // owner-drawn button showing bitmaps
    CheckBox,
    RadioButton,
    DropDownList,  // drop-down list without an edit part
    ListBox,
    Tab,  // tab control
    DatePicker,
    Spinner,  // up-down control
};

// Style flags of a control template; they combine.
namespace style {
inline constexpr unsigned kNone = 0;
inline constexpr unsigned kHidden = 1u << 0;     // not visible at creation
inline constexpr unsigned kDisabled = 1u << 1;   // disabled at creation
inline constexpr unsigned kSorted = 1u << 2;     // lists: insert in case-insensitive order
inline constexpr unsigned kMultiLine = 1u << 3;  // edit boxes and statics that wrap
inline constexpr unsigned kAlignRight = 1u << 4;
inline constexpr unsigned kAlignCenter = 1u << 5;
inline constexpr unsigned kReadOnly = 1u << 6;
inline constexpr unsigned kNotify = 1u << 7;  // list box reports selection changes
inline constexpr unsigned kBorder = 1u << 8;
inline constexpr unsigned kNumber = 1u << 9;       // edit box takes digits only
inline constexpr unsigned kHorizontal = 1u << 10;  // spinner with left/right arrows
inline constexpr unsigned kDefault = 1u << 11;     // the dialog's default push button
inline constexpr unsigned kSelectable = 1u << 12;  // static whose text the user can select and copy
}  // namespace style

struct ControlTemplate {
    int id = 0;  // resource number; -1 for anonymous labels
    ControlKind kind = ControlKind::Static;
    std::wstring_view text;
    Rect rect;
    unsigned styles = style::kNone;
    int bitmap = 0;  // Picture and ImageButton: the bitmap shown at first
};

struct DialogTemplate {
    int id = 0;
    std::wstring_view caption;
    Rect rect;  // size of the dialog in layout pixels
    std::span<const ControlTemplate> controls;
};

// A menu: plain items, separators and popups holding further items.
struct MenuItemTemplate {
    enum class Kind { Item, Separator, Popup };
    Kind kind = Kind::Item;
    int command = 0;  // Item: the command sent; Popup: 0
    std::wstring_view text;
    std::span<const MenuItemTemplate> children;  // Popup only
};

// A shell menu bar: buttons along the bottom of a window, each either a plain command or a
// drop-up popup.
struct MenuBarButtonTemplate {
    int command = 0;  // the command id that also names the button's popup
    std::wstring_view text;
    std::span<const MenuItemTemplate> popup;  // empty: the button sends `command` itself
};

struct MenuBarTemplate {
    int id = 0;
    std::span<const MenuBarButtonTemplate> buttons;
};

}  // namespace tallimer::resources
