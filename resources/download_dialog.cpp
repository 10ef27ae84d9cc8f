#include "resources/dialogs.h"
#include "resources/ids.h"

namespace tallimer::resources {
namespace {

using K = ControlKind;

constexpr ControlTemplate kDownloadControls[] = {
    {-1, K::Static, L"Downloading currency file update...", {8, 10, 184, 14}},
    // Empty until the first bytes arrive, then how many have: the download is alive.
    {kDownloadReceived, K::Static, L"", {8, 26, 184, 12}},
    {kCmdCancel, K::PushButton, L"Cancel", {70, 44, 60, 18}, style::kDefault},
};

constexpr DialogTemplate kDownload{
    kDlgDownload, L"Downloading", {0, 0, 200, 72}, kDownloadControls};

}  // namespace

const DialogTemplate& downloadDialog() {
    return kDownload;
}

}  // namespace tallimer::resources
