#include "app/converter/converter_screen.h"
#include "app/converter/screen_update_host.h"
#include "currency/update/currency_update.h"
#include "resources/ids.h"
#include "settings/registry_file.h"

namespace tallimer::app {

namespace res = resources;

void ConverterScreen::updateCurrencyFile() {
    const int note = noteControl();
    const Settings& preferences = state_.settings().preferences;
    dialog_->setText(note, updateRetrievingNote(preferences.rasConn));

    if (!connectionRequest_) {
        connectionRequest_ = std::make_unique<ConnectionRequest>(
            connectivityProbe_ ? connectivityProbe_ : makeSystemConnectivityProbe());
    }
    // The cache folders' keys are read from the registry file as it is now; a file that cannot
    // be read names none.
    RegistryFile registry;
    (void)registry.load(store_.registryFile());
    NmcliRemoteNetworking networking;
    UpdateServices services{connectionRequest_.get(), &networking, &registry};

    UpdateRequest request;
    request.connectionName = preferences.rasConn;
    request.hangUp = preferences.hangUp;
    request.url = preferences.url;
    request.installFolder = preferences.installFolder;
    request.connectionUrl = std::wstring(kDefaultUpdateUrl);

    ScreenUpdateHost host(platform_, dialog_);
    // The table may hold another file afterwards, or the old one read again.
    const UpdateOutcome outcome =
        downloadCurrencyFile(state_.currencyTable(), request, services, host);

    if (!outcome.ok()) {
        const UpdateFailureMessage message = updateFailureMessage(outcome, preferences.rasConn);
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
    if (state_.category() == category::kCurrency && state_.currencyLoaded()) {
        refillCurrencyPickers(state_.sourcePicks()[category::kCurrency],
                              state_.targetPicks()[category::kCurrency]);
    }
}

}  // namespace tallimer::app
