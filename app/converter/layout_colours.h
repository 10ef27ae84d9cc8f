#pragma once

#include <optional>

#include "platform/dialog_handler.h"

namespace tallimer::app::layout {

// The six colours that make a look: the classic yellow-on-white one or the new grey-and-black.
struct LayoutColours {
    platform::Colour dialogBackground;
    platform::Colour panelColour;
    platform::Colour tabColour;
    platform::Colour selectedTabText;
    platform::Colour tabText;
    platform::Colour labelText;
    bool operator==(const LayoutColours&) const = default;
};

LayoutColours layoutColoursFor(bool newLayout);

// The owner-drawn tab control: the area behind the tabs, the selected tab and every other tab
// (text colour on fill colour).
struct TabColours {
    platform::Colour background;
    platform::ControlColours selected;
    platform::ControlColours unselected;
};

TabColours tabColours(const LayoutColours& colours);

// The colours the converter screen asks for when control `id` is drawn; nullopt leaves the
// platform's own. A screen with fewer than 8 bits per pixel (colourDisplay false) keeps the
// platform's colours everywhere except on the tab control, which is always drawn in the look's
// colours (its unselected tabs; tabColours gives the whole set).
std::optional<platform::ControlColours> controlColours(int id, const LayoutColours& colours,
                                                       bool colourDisplay);

// The dialog's own background, on colour and monochrome screens alike.
platform::Colour dialogBackground(const LayoutColours& colours);

}  // namespace tallimer::app::layout
