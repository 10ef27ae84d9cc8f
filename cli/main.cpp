// tlm: the command-line converter over the Tallimer core.
#include <cstdio>
#include <string_view>
#include <vector>

#include "cli/tlm_data.h"

int main(int argc, char** argv) {
    std::vector<std::string_view> args;
    args.reserve(argc > 1 ? static_cast<std::size_t>(argc - 1) : 0);
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    // Settings and the Custom, Currency and VAT data come from the files (--registry, --data).
    return tallimer::runTlmWithData(args, stdin, stdout, stderr);
}
