// tlm: the command-line converter over the Tallimer core.
#include <cstdio>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/tlm_data.h"
#include "cli/update_helper.h"
#include "core/large_block_memory.h"

int main(int argc, char** argv) {
    tallimer::giveLargeBlocksBackWhenFreed();
    std::vector<std::string_view> args;
    args.reserve(argc > 1 ? static_cast<std::size_t>(argc - 1) : 0);
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    // The download needs libcurl, which this static program leaves to its helper.
    const tallimer::CommandLineParse parsed = tallimer::parseCommandLine(args);
    if (parsed.ok && parsed.options.updateRequested && !parsed.options.showHelp) {
        return tallimer::execUpdateHelper(argv, stderr);
    }
    // Settings and the Custom, Currency and VAT data come from the files (--registry, --data).
    return tallimer::runTlmWithData(args, stdin, stdout, stderr);
}
