// Loads a name/value list or a currency file the way the program does at start-up and prints
// how long one load takes. Run by bench_data_load.sh, which compares it with `wc -l`.
//
// Usage: data_load_bench names|currency FILE [RUNS]
// (a currency FILE must be named tlm_curr.txt: it is loaded from its folder, as the program does)
// Prints: "<median seconds> <min seconds> <entries> <median CPU seconds>" (one load each; CPU
// time counts this thread's user and system time, page faults included, and is the steadier
// figure on a busy machine).

#include <time.h>
#include <algorithm>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

#include "currency/currency_reader.h"
#include "lists/name_value_list.h"

namespace {

double threadCpuSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Timing {
    double wall = 0.0;
    double cpu = 0.0;
};

// One load, timed; the tables are freed after the clock stops (the program keeps them).
Timing timeOneLoad(std::string_view kind, const char* path, int& entries) {
    tallimer::NameValueList list;
    tallimer::CurrencyTable table;
    const double cpuStart = threadCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    if (kind == "names") {
        (void)list.load(path);  // a failed load shows as 0 entries
        entries = list.count();
    } else {
        const int result =
            tallimer::loadCurrencyFile(std::filesystem::path(path).parent_path(), table).code;
        entries = result == 0 ? table.rowCount() : result;
    }
    const auto end = std::chrono::steady_clock::now();
    return {std::chrono::duration<double>(end - start).count(), threadCpuSeconds() - cpuStart};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 ||
        (std::string_view(argv[1]) != "names" && std::string_view(argv[1]) != "currency")) {
        std::fprintf(stderr, "usage: data_load_bench names|currency FILE [RUNS]\n");
        return 2;
    }
    const std::string_view kind = argv[1];
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 1;
    std::vector<double> seconds;
    std::vector<double> cpuSeconds;
    int entries = 0;
    for (int i = 0; i < runs; ++i) {
        const Timing timing = timeOneLoad(kind, argv[2], entries);
        seconds.push_back(timing.wall);
        cpuSeconds.push_back(timing.cpu);
    }
    std::sort(seconds.begin(), seconds.end());
    std::sort(cpuSeconds.begin(), cpuSeconds.end());
    std::printf("%.6f %.6f %d %.6f\n", seconds[seconds.size() / 2], seconds.front(), entries,
                cpuSeconds[cpuSeconds.size() / 2]);
    return entries > 0 ? 0 : 1;
}
