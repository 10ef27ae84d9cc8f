/*
 * Looks up a menu button's text by resource number; the returned views refer to literals, so they
 * stay valid for the whole run.
 */
#include "resources/strings.h"

#include "resources/ids.h"

namespace tallimer::resources {

std::wstring_view findString(int id) {
    switch (id) {
        case kStrFile:
            return kTextFile;
        case kStrEdit:
            return kTextEdit;
        case kStrConversions:
            return kTextConversions;
        case kStrView:
            return kTextView;
        case kStrMenu:
            return kTextMenu;
        default:
            return {};
    }
}

}  // namespace tallimer::resources
