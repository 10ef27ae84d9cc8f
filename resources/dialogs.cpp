/*
 * Turns a dialog's resource number into its template by calling the matching accessor. The
 * accessors return references, so the lookup can pass on their addresses without owning or copying
 * anything.
 */
#include "resources/dialogs.h"

#include "resources/ids.h"

namespace tallimer::resources {

// A new dialog needs a case here as well as its accessor, or looking it up by number gives
// nullptr. For example, 605 finds the dates dialog, while 169, a menu bar's number, finds nothing.
const DialogTemplate* findDialog(int id) {
    switch (id) {
        case kDlgConverter:
            return &converterDialog();
        case kDlgAbout:
            return &aboutDialog();
        case kDlgClothing:
            return &clothingDialog();
        case kDlgDates:
            return &datesDialog();
        case kDlgRoman:
            return &romanDialog();
        case kDlgAreaCodes:
            return &areaCodesDialog();
        case kDlgTips:
            return &tipDialog();
        case kDlgDownload:
            return &downloadDialog();
        case kDlgCustomEditor:
            return &customEditorDialog();
        case kDlgCurrencyEditor:
            return &currencyEditorDialog();
        case kDlgVatEditor:
            return &vatEditorDialog();
        case kDlgGeneralSettings:
            return &generalSettingsDialog();
        case kDlgUpdateSettings:
            return &updateSettingsDialog();
        case kDlgTabOrder:
            return &tabOrderDialog();
        default:
            return nullptr;
    }
}

}  // namespace tallimer::resources
