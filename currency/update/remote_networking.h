#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "currency/update/child_process.h"

namespace tallimer {

// One active dial-up connection; its handle is the profile's name.
struct DialUpConnection {
    std::wstring name;
    bool connected = false;  // fully up, not still activating
};

// Remote Networking: what the update needs of dial-up connections.
class RemoteNetworking {
  public:
    virtual ~RemoteNetworking() = default;
    // The active dial-up connections; false when they cannot be listed.
    virtual bool activeConnections(std::vector<DialUpConnection>& connections) = 0;
    // Starts the dialer for an entry; nullptr when it cannot be started.
    virtual std::unique_ptr<ChildProcess> startDialer(std::wstring_view entryName) = 0;
    // Hangs the connection up (best effort).
    virtual void hangUp(std::wstring_view entryName) = 0;
};

// The connection types of NetworkManager that stand for dial-up: mobile broadband, PPP links,
// Bluetooth dial-up and VPNs. Wired and wireless networks are "Internet Connection".
bool isDialUpConnectionType(std::string_view type);

// NetworkManager through nmcli (found on PATH, always started with an argument list):
// "nmcli -t -f NAME,TYPE,STATE connection show --active" lists, dial is
// "nmcli connection up id NAME", hang-up "nmcli connection down id NAME".
class NmcliRemoteNetworking final : public RemoteNetworking {
  public:
    bool activeConnections(std::vector<DialUpConnection>& connections) override;
    std::unique_ptr<ChildProcess> startDialer(std::wstring_view entryName) override;
    void hangUp(std::wstring_view entryName) override;
};

// nmcli's terse output ("-t"): fields split at ":" not preceded by "\", with "\:" and "\\"
// unescaped.
std::vector<std::string> splitTerseLine(std::string_view line);

// The active dial-up connections from the terse listing NAME:TYPE:STATE.
std::vector<DialUpConnection> parseActiveConnections(std::string_view listing);

// 1 when an active dial-up connection has exactly that name, 0 when none is active, -1 when
// others are active but none with that name or the listing fails. At most three are examined.
int findActiveDialUpConnection(RemoteNetworking& networking, std::wstring_view name,
                               DialUpConnection* found = nullptr);

}  // namespace tallimer
