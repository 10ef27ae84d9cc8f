/*
 * Turns two option values into objects behind shared interfaces, so the code using them need not
 * know whether answers are fixed, read from a file or taken from the system.
 */
#include "app/update_services.h"

namespace tallimer::app {

std::shared_ptr<ConnectivityProbe> connectivityProbeFor(NetworkAnswer answer) {
    switch (answer) {
        case NetworkAnswer::Connected:
            return std::make_shared<FixedConnectivityProbe>(Connectivity::Connected);
        case NetworkAnswer::Failed:
            return std::make_shared<FixedConnectivityProbe>(Connectivity::Failed);
        case NetworkAnswer::Refused:
            return std::make_shared<FixedConnectivityProbe>(Connectivity::Refused);
        case NetworkAnswer::Auto:
            break;
    }
    // Reached by Auto, and by a value outside the enumeration, so each path returns a probe.
    return std::make_shared<SystemConnectivityProbe>();
}

std::shared_ptr<Phonebook> phonebookFor(const std::filesystem::path& file) {
    if (file.empty()) {
        return std::make_shared<NmcliPhonebook>();
    }
    return std::make_shared<FilePhonebook>(file);
}

}  // namespace tallimer::app
