#include "app/converter/converter_screen.h"
#include "app/converter/screen_update_host.h"
#include "currency/update/currency_update.h"
#include "resources/ids.h"
#include "settings/registry_file.h"

namespace tallimer::app {

namespace res = resources;

void ConverterScreen::updateCurrencyFile() {
    const int note = noteControl();
    dialog_->setText(note, updateRetrievingNote(settings_.preferences.rasConn));

    if (!connectionRequest_) {
        connectionRequest_ = std::make_unique<ConnectionRequest>(
            connectivityProbe_ ? connectivityProbe_ : makeSystemConnectivityProbe());
    }
    // The cache folders' keys are read from the registry file as it is now.
    RegistryFile registry;
    registry.load(store_.registryFile());
    NmcliRemoteNetworking networking;
    UpdateServices services{connectionRequest_.get(), &networking, &registry};

    UpdateRequest request;
    request.connectionName = settings_.preferences.rasConn;
    request.hangUp = settings_.preferences.hangUp;
    request.url = settings_.preferences.url;
    request.installFolder = settings_.preferences.installFolder;
    request.connectionUrl = std::wstring(kDefaultUpdateUrl);

    ScreenUpdateHost host(platform_, dialog_);
    const UpdateOutcome outcome = downloadCurrencyFile(currencyTable_, request, services, host);
    refreshDataViews();  // the table may hold another file now, or the old one reloaded

    if (!outcome.succeeded()) {
        const UpdateFailureMessage message =
            updateFailureMessage(outcome, settings_.preferences.rasConn);
        // The second line says in words what the code means (the window has room for it).
        platform_.messageBoxWithDetail(dialog_, message.text, message.detail, message.caption,
                                       platform::MessageButtons::Ok, platform::MessageIcon::None);
        if (!message.unableToConnect) {
            dialog_->setText(res::kNote, kUpdateFailedNote);
        }
        dialog_->setText(note, kUpdateFailedNote);
        return;
    }
    dialog_->setText(note, kUpdateSucceededNote);
    if (currentCategory_ == category::kCurrency && currencyLoaded_) {
        const auto slot = static_cast<std::size_t>(category::kCurrency);
        refillCurrencyPickers(sourcePicks_[slot], targetPicks_[slot]);
    }
}

}  // namespace tallimer::app
