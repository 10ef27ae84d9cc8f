#include "resources/dialogs.h"
#include "resources/ids.h"

namespace tallimer::resources {
namespace {

using K = ControlKind;

constexpr ControlTemplate kDownloadControls[] = {
    {-1, K::Static, L"Downloading currency file update...", {8, 10, 184, 14}},
    {kCmdCancel, K::PushButton, L"Cancel", {70, 34, 60, 18}, style::kDefault},
};

constexpr DialogTemplate kDownload{
    kDlgDownload, L"Downloading", {0, 0, 200, 62}, kDownloadControls};

}  // namespace

const DialogTemplate& downloadDialog() {
    return kDownload;
}

}  // namespace tallimer::resources
