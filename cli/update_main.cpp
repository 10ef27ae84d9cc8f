// tlm-update: the network half of tlm (tlm --update starts it), kept apart so that tlm itself
// stays a small static program that starts fast.
#include <cstdio>
#include <string_view>
#include <vector>

#include "cli/tlm_update.h"

int main(int argc, char** argv) {
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    return tallimer::runTlmUpdateCommandLine(args, stdout, stderr);
}
