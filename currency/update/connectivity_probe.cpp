/*
 * Finds out whether the machine is on line, first from the first line of nmcli's answer, then from
 * the list of network interfaces. The interfaces are asked when nmcli is absent, fails, times out
 * or gives no usable word. The URL is ignored, so the result describes the machine and not one
 * host, and this probe itself never returns Refused.
 */
#include "currency/update/connectivity_probe.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <chrono>

#include "currency/update/child_process.h"

namespace tallimer {
namespace {

// nmcli answers from its daemon at once; a daemon that hangs must not hold the update.
constexpr std::chrono::milliseconds kNmcliTimeout{10000};

std::string firstLine(const std::string& text) {
    const std::size_t end = text.find_first_of("\r\n");
    // Without a line break end is npos and the whole text is returned; "full\n" gives "full".
    return text.substr(0, end);
}

}  // namespace

Connectivity connectivityFromNmcli(const std::string& output, bool& usable) {
    const std::string answer = firstLine(output);
    usable = true;
    if (answer == "full" || answer == "limited" || answer == "portal") {
        return Connectivity::Connected;
    }
    if (answer == "none") {
        return Connectivity::Failed;
    }
    // Refused is a filler here: callers must look at usable first.
    usable = false;
    return Connectivity::Refused;
}

bool anyNetworkInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        return false;
    }
    bool found = false;
    for (const ifaddrs* entry = list; entry != nullptr && !found; entry = entry->ifa_next) {
        // ifa_addr may be null for an interface without an address, so it is tested before the
        // family is read.
        if (entry->ifa_addr == nullptr || (entry->ifa_flags & IFF_UP) == 0 ||
            (entry->ifa_flags & IFF_LOOPBACK) != 0) {
            continue;
        }
        const int family = entry->ifa_addr->sa_family;
        found = family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    return found;
}

Connectivity SystemConnectivityProbe::probe(const std::wstring&) {
    if (programOnPath("nmcli")) {
        std::string output;
        if (runProgram({"nmcli", "networking", "connectivity"}, kNmcliTimeout, output)) {
            bool usable = false;
            const Connectivity answer = connectivityFromNmcli(output, usable);
            if (usable) {
                return answer;
            }
        }
    }
    return anyNetworkInterfaceUp() ? Connectivity::Connected : Connectivity::Failed;
}

std::unique_ptr<ConnectivityProbe> makeSystemConnectivityProbe() {
    return std::make_unique<SystemConnectivityProbe>();
}

}  // namespace tallimer
