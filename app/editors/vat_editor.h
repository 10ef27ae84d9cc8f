#pragma once

#include <string>

#include "app/editors/editor_dialog.h"
#include "lists/name_value_list.h"
#include "platform/platform.h"

namespace tallimer::app {

// The VAT editor (dialog 626, with the OK and Cancel menu bar): adds, changes and deletes named
// VAT percentages of the converter screen's VAT list, in place. OK after changes sorts the list
// by name and saves it to vat.txt; Cancel after changes (confirmed) reloads it from the file.
// A percentage is stored as the text typed; the box shows it as "%.15g".
class VatEditor : public EditorDialog {
  public:
    VatEditor(platform::Platform& platform, NameValueList& vatList);

    void onInit(platform::Dialog& dialog) override;

  private:
    // --- EditorDialog ---
    void startAdding(platform::Dialog& dialog) override;
    void startEditing(platform::Dialog& dialog) override;
    void deleteSelected(platform::Dialog& dialog) override;
    void apply(platform::Dialog& dialog) override;
    void discard(platform::Dialog& dialog) override;
    // OK saves at once after changes (the list sorted by name); Cancel after changes asks in
    // its own words and reads the file again.
    void done(platform::Dialog& dialog) override;
    void cancel(platform::Dialog& dialog) override;
    void onListChoice(platform::Dialog& dialog, int listId) override;
    FileResult save(platform::Dialog& dialog, IfChangedOutside ifChanged) override;

    void enterBrowsing(platform::Dialog& dialog);
    void enterEntering(platform::Dialog& dialog);
    // The members into the boxes.
    void showMembers(platform::Dialog& dialog);
    // The list entry at `index` into the members and the boxes.
    void showEntry(platform::Dialog& dialog, int index);
    void refillPicker(platform::Dialog& dialog);
    // The list index of the name selected in the picker, or -1.
    int selectedIndex(const platform::Dialog& dialog) const;

    NameValueList& vatList_;
    std::wstring nameText_;
    double vatPercent_ = 0.0;
    int editIndex_ = -1;
};

}  // namespace tallimer::app
