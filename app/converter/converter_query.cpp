// The converter screen opened at a typed query: at start-up (tallimer QUERY) and when a later
// start hands its query to the running window.
#include "app/converter/converter_screen.h"
#include "app/converter/query_conversion.h"

namespace tallimer::app {

void ConverterScreen::onQueryHandedOver(platform::Dialog&, std::string_view query) {
    openAtQuery(query);
}

void ConverterScreen::openAtQuery(std::string_view query) {
    if (dialog_ == nullptr) {
        return;
    }
    const QueryConversion conversion = conversionForQuery(state_, query);
    if (conversion.choice && setConversion(*conversion.choice)) {
        return;
    }
    dialog_->setText(noteControl(),
                     conversion.choice ? L"Cannot open this conversion here." : conversion.refusal);
}

}  // namespace tallimer::app
