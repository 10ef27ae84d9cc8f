#pragma once

#include <filesystem>
#include <memory>

#include "app/app_options.h"
#include "currency/update/connectivity_probe.h"
#include "currency/update/phonebook.h"

namespace tallimer::app {

// The Connection Manager stand-in for --network: a fixed answer, or the system's for auto.
std::shared_ptr<ConnectivityProbe> connectivityProbeFor(NetworkAnswer answer);

// The dial-up phonebook for --phonebook: the file's entries, or NetworkManager's when empty.
std::shared_ptr<Phonebook> phonebookFor(const std::filesystem::path& file);

}  // namespace tallimer::app
