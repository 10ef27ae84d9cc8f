#include "app/tools/area_codes_dialog.h"

#include <string>
#include <utility>
#include <vector>

#include "app/common/messages.h"
#include "resources/dialogs.h"
#include "resources/ids.h"

namespace tallimer::app {
namespace {

namespace res = resources;

// Fills a code picker with the codes and its sorted partner with what they serve, all at once:
// a list file may hold many thousand lines.
void fillPair(platform::Dialog& dialog, const NameValueList& list, int codePicker,
              int placePicker) {
    std::vector<std::wstring_view> codes;
    std::vector<std::wstring_view> places;
    codes.reserve(static_cast<std::size_t>(list.count()));
    places.reserve(static_cast<std::size_t>(list.count()));
    for (int i = 0; i < list.count(); ++i) {
        codes.push_back(*list.nameAt(i));
        places.push_back(*list.valueAt(i));
    }
    dialog.resetContent(codePicker);
    dialog.resetContent(placePicker);
    dialog.addItems(codePicker, codes);
    dialog.addItems(placePicker, places);
}

// Selects the first item of a sorted picker that begins with `text` (ignoring case), searching
// from its second item to the end and then the first, as the handheld's pickers did. So when
// a longer name begins with the first item's text, the longer name is chosen.
void selectPlaceText(platform::Dialog& dialog, int picker, std::wstring_view text) {
    const int previous = dialog.selection(picker);
    dialog.select(picker, 0);
    if (dialog.selectByPrefix(picker, text) < 0) {
        dialog.select(picker, previous);
    }
}

// A guard that holds `flag` set for one handler's work.
class SyncScope {
  public:
    explicit SyncScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~SyncScope() { flag_ = false; }
    SyncScope(const SyncScope&) = delete;
    SyncScope& operator=(const SyncScope&) = delete;

  private:
    bool& flag_;
};

}  // namespace

AreaCodesDialog::AreaCodesDialog(platform::Platform& platform, std::filesystem::path installFolder)
    : ToolDialog(platform, res::areaCodesDialog(), res::kAreaCodePicker, {res::kPlaceText}),
      installFolder_(std::move(installFolder)) {}

void AreaCodesDialog::onInit(platform::Dialog& dialog) {
    setUpDialog(dialog, {res::kCodesTitle});
    platform_.setWaitCursor(true);
    lists_.load(installFolder_);
    platform_.setWaitCursor(false);
    if (!lists_.usable()) {
        // The pickers stay empty; the dialog is left for closing.
        platform_.messageBox(&dialog, tools::kCodeFilesMissingText, kErrorCaption,
                             platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
        return;
    }
    fillPair(dialog, lists_.areaCodes(), res::kAreaCodePicker, res::kPlacePicker);
    syncing_ = false;
    dialog.select(res::kAreaCodePicker, 0);
    areaCodeChosen(dialog);
    fillPair(dialog, lists_.countryCodes(), res::kCountryCodePicker, res::kCountryPicker);
    dialog.select(res::kCountryCodePicker, 0);
    countryCodeChosen(dialog);
}

void AreaCodesDialog::onCommand(platform::Dialog& dialog, int id, int code) {
    if (endOnDone(dialog, id, code) || code != platform::notify::kSelectionChange) {
        return;
    }
    switch (id) {
        case res::kAreaCodePicker:
            areaCodeChosen(dialog);
            return;
        case res::kPlacePicker:
            placeChosen(dialog);
            return;
        case res::kCountryCodePicker:
            countryCodeChosen(dialog);
            return;
        case res::kCountryPicker:
            countryChosen(dialog);
            return;
        default:
            return;
    }
}

void AreaCodesDialog::areaCodeChosen(platform::Dialog& dialog) {
    if (syncing_) {
        return;
    }
    const SyncScope scope(syncing_);
    const auto place =
        tools::placeOfCode(lists_.areaCodes(), dialog.selection(res::kAreaCodePicker));
    if (place) {
        selectPlaceText(dialog, res::kPlacePicker, *place);
        dialog.setText(res::kPlaceText, *place);
    }
}

void AreaCodesDialog::placeChosen(platform::Dialog& dialog) {
    if (syncing_) {
        return;
    }
    const SyncScope scope(syncing_);
    // The whole text: places longer than the handheld's 255 characters still find their code.
    const std::wstring place =
        dialog.itemText(res::kPlacePicker, dialog.selection(res::kPlacePicker));
    const int index = tools::firstCodeOfPlace(lists_.areaCodes(), place);
    if (index >= 0) {
        dialog.select(res::kAreaCodePicker, index);
        dialog.setText(res::kPlaceText, place);
    }
}

void AreaCodesDialog::countryCodeChosen(platform::Dialog& dialog) {
    if (syncing_) {
        return;
    }
    const SyncScope scope(syncing_);
    const auto country =
        tools::placeOfCode(lists_.countryCodes(), dialog.selection(res::kCountryCodePicker));
    if (country) {
        selectPlaceText(dialog, res::kCountryPicker, *country);
    }
}

void AreaCodesDialog::countryChosen(platform::Dialog& dialog) {
    if (syncing_) {
        return;
    }
    const SyncScope scope(syncing_);
    const std::wstring country =
        dialog.itemText(res::kCountryPicker, dialog.selection(res::kCountryPicker));
    const int index = tools::firstCodeOfPlace(lists_.countryCodes(), country);
    if (index >= 0) {
        dialog.select(res::kCountryCodePicker, index);
    }
}

}  // namespace tallimer::app
