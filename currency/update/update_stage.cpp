/*
 * Maps each failure stage to its fragment of the error message through a table indexed by the
 * enum's value.
 */
#include "currency/update/update_stage.h"

#include <array>

namespace tallimer {

std::wstring_view downloadStageText(DownloadStage stage) {
    static constexpr std::array<std::wstring_view, 11> kTexts = {
        L" while opening internet connection",
        L" while connecting to host.",
        L" while opening http connection",
        L" while sending http request",
        L" while writing temporary file",
        L".  Invalid currency file",
        L".  Invalid URL",
        L".  Can't make Internet connection",
        L".  You haven't specified a Remote Networking connection to use",
        L".  You have an existing Remote Networking connection in progress",
        L".  Failure retrieving currency file",
    };
    // The table must keep the enum's order, 0 to 10. A value outside it, even a negative one made
    // large by the cast, gives empty text.
    const auto index = static_cast<std::size_t>(stage);
    return index < kTexts.size() ? kTexts[index] : std::wstring_view();
}

}  // namespace tallimer
