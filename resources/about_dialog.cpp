/*
 * Describes the About box as constant data, a control table and the template that refers to it,
 * and hands the template out by reference to an object that lasts as long as the program.
 */
#include "resources/dialogs.h"
#include "resources/ids.h"

namespace tallimer::resources {
namespace {

namespace st = style;
using K = ControlKind;

// Right edges line up: 48 + 184 and 8 + 224 both give 232.
constexpr ControlTemplate kAboutControls[] = {
    {kAboutIcon, K::Picture, L"", {8, 8, 32, 32}, st::kNone, kIconApp},
    {kAboutProduct, K::Static, L"Tallimer\u2122", {48, 8, 184, 16}},
    {kAboutVersion, K::Static, L"Version 3.8", {48, 26, 184, 14}},
    {kAboutLogo, K::Picture, L"", {8, 48, 224, 80}, st::kNone, kBmpLogo},
    {kAboutMaker, K::Static, L"Made by the Tallimer project", {8, 140, 224, 14}, st::kAlignCenter},
    {kAboutWeb, K::Static, L"https://tallimer.example", {8, 158, 224, 14}, st::kAlignCenter},
};

constexpr DialogTemplate kAbout{kDlgAbout, L"About TLM", {0, 0, 240, 320}, kAboutControls};

}  // namespace

const DialogTemplate& aboutDialog() {
    return kAbout;
}

}  // namespace tallimer::resources
