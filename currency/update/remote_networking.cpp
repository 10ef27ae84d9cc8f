/*
 * Finds, dials and hangs up dial-up connections by running nmcli. A listing goes from
 * activeConnections through parseActiveConnections, which splits each line and keeps the dial-up
 * types, to findActiveDialUpConnection, which searches it by name. Listing and hanging up use
 * runProgram with a time limit, while dialing hands the started process to the caller. Profile
 * names are wide strings for callers and are converted on the way to and from nmcli.
 */
#include "currency/update/remote_networking.h"

#include <array>
#include <chrono>

#include "storage/text_codec.h"

namespace tallimer {
namespace {

constexpr std::chrono::milliseconds kActiveListTimeout{10000};
constexpr std::chrono::milliseconds kHangUpTimeout{30000};
// Remote Networking reports at most this many connections at a time.
constexpr std::size_t kMaxExaminedConnections = 3;

}  // namespace

bool isDialUpConnectionType(std::string_view type) {
    static constexpr std::array<std::string_view, 8> kTypes = {
        "gsm", "cdma", "pppoe", "adsl", "bluetooth", "vpn", "wireguard", "ppp"};
    for (std::string_view known : kTypes) {
        if (type == known) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> splitTerseLine(std::string_view line) {
    // Starting with one field means an empty line gives a single empty field, never an empty
    // vector.
    std::vector<std::string> fields(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // The character after a backslash is taken as it stands, so Home\:1:gsm:activated gives
        // Home:1, gsm and activated. A lone backslash at the end of the line is kept.
        if (c == '\\' && i + 1 < line.size()) {
            fields.back().push_back(line[++i]);
        } else if (c == ':') {
            fields.emplace_back();
        } else {
            fields.back().push_back(c);
        }
    }
    return fields;
}

std::vector<DialUpConnection> parseActiveConnections(std::string_view listing) {
    std::vector<DialUpConnection> connections;
    while (!listing.empty()) {
        const std::size_t end = listing.find('\n');
        std::string_view line = listing.substr(0, end);
        listing = end == std::string_view::npos ? std::string_view() : listing.substr(end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const std::vector<std::string> fields = splitTerseLine(line);
        if (fields.size() < 3 || fields[0].empty() || !isDialUpConnectionType(fields[1])) {
            continue;
        }
        // A profile in any other state is listed too, with connected false.
        connections.push_back(DialUpConnection{decodeText(fields[0]), fields[2] == "activated"});
    }
    return connections;
}

bool NmcliRemoteNetworking::activeConnections(std::vector<DialUpConnection>& connections) {
    // Clearing first keeps entries of an earlier call from surviving a failed listing.
    connections.clear();
    if (!programOnPath("nmcli")) {
        return true;  // no NetworkManager: nothing is active
    }
    std::string output;
    if (!runProgram({"nmcli", "-t", "-f", "NAME,TYPE,STATE", "connection", "show", "--active"},
                    kActiveListTimeout, output)) {
        return false;
    }
    connections = parseActiveConnections(output);
    return true;
}

std::unique_ptr<ChildProcess> NmcliRemoteNetworking::startDialer(std::wstring_view entryName) {
    auto dialer = std::make_unique<ChildProcess>();
    // Only the start is checked here; the outcome of the dialing is left to whoever holds the
    // process.
    if (!dialer->start({"nmcli", "connection", "up", "id", encodeText(entryName)})) {
        return nullptr;
    }
    return dialer;
}

void NmcliRemoteNetworking::hangUp(std::wstring_view entryName) {
    std::string output;
    runProgram({"nmcli", "connection", "down", "id", encodeText(entryName)}, kHangUpTimeout,
               output);
}

int findActiveDialUpConnection(RemoteNetworking& networking, std::wstring_view name,
                               DialUpConnection* found) {
    std::vector<DialUpConnection> connections;
    if (!networking.activeConnections(connections)) {
        return -1;
    }
    if (connections.empty()) {
        return 0;
    }
    // With four active connections, a match in fourth place is not seen and the answer is -1.
    const std::size_t examined = std::min(connections.size(), kMaxExaminedConnections);
    for (std::size_t i = 0; i < examined; ++i) {
        if (connections[i].name == name) {
            if (found != nullptr) {
                *found = connections[i];
            }
            return 1;
        }
    }
    return -1;
}

}  // namespace tallimer
