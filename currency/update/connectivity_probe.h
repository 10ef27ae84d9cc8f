#pragma once

#include <memory>
#include <string>

namespace tallimer {

// Our stand-in for the Connection Manager's answer: can the network of a URL be reached?
enum class Connectivity {
    Connected,  // on line
    Failed,     // tried, but no usable network
    Refused,    // the request was turned down at once
};

class ConnectivityProbe {
  public:
    virtual ~ConnectivityProbe() = default;
    // Runs on the connection request's worker thread; may take a while (it may start nmcli).
    virtual Connectivity probe(const std::wstring& url) = 0;
};

// Always the same answer (tallimer-drive --network, tests).
class FixedConnectivityProbe final : public ConnectivityProbe {
  public:
    explicit FixedConnectivityProbe(Connectivity answer) : answer_(answer) {}
    Connectivity probe(const std::wstring&) override { return answer_; }

  private:
    Connectivity answer_;
};

// NetworkManager's view where nmcli is on PATH ("nmcli networking connectivity": full,
// limited or portal count as connected, none as failed); otherwise, or when nmcli gives no
// usable answer, connected when a network interface other than loopback is up with an address.
class SystemConnectivityProbe final : public ConnectivityProbe {
  public:
    Connectivity probe(const std::wstring& url) override;
};

// The answer of "nmcli networking connectivity" as text: Connected, Failed, or nothing usable
// (unknown, or an unexpected text) as Refused, which the system probe reads as "ask the
// interfaces instead".
Connectivity connectivityFromNmcli(const std::string& output, bool& usable);

// Whether any interface other than loopback is up and has an IPv4 or IPv6 address.
bool anyNetworkInterfaceUp();

std::unique_ptr<ConnectivityProbe> makeSystemConnectivityProbe();

}  // namespace tallimer
