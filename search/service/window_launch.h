#pragma once

#include <QString>

#include <string>
#include <vector>

namespace tallimer::search {

// Starts the window with these arguments, detached: it outlives the service, and a window
// already open takes the arguments over through its single-instance hand-off. Never through
// a shell. activationToken, when not empty, lets the desktop raise the new window (Wayland's
// XDG activation). False when the program could not be started.
bool launchWindow(const std::vector<std::string>& arguments, const QString& activationToken);

}  // namespace tallimer::search
