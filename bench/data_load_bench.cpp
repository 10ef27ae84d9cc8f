// Loads a name/value list or a currency file the way the program does at start-up and prints
// how long one load takes. Run by bench_data_load.sh, which compares it with `wc -l`.
//
// Usage: data_load_bench names|currency FILE [RUNS]
// (a currency FILE must be named tlm_curr.txt: it is loaded from its folder, as the program does)
// Prints: "<median seconds> <min seconds> <entries>" (one load each).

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

// One load, timed; the tables are freed after the clock stops (the program keeps them).
double timeOneLoad(std::string_view kind, const char* path, int& entries) {
    if (kind == "names") {
        tallimer::NameValueList list;
        const auto start = std::chrono::steady_clock::now();
        list.load(path);
        const auto end = std::chrono::steady_clock::now();
        entries = list.count();
        return std::chrono::duration<double>(end - start).count();
    }
    tallimer::CurrencyTable table;
    const auto start = std::chrono::steady_clock::now();
    const int result = tallimer::loadCurrencyFile(std::filesystem::path(path).parent_path(), table);
    const auto end = std::chrono::steady_clock::now();
    entries = result == 0 ? table.rowCount() : result;
    return std::chrono::duration<double>(end - start).count();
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
    int entries = 0;
    for (int i = 0; i < runs; ++i) {
        seconds.push_back(timeOneLoad(kind, argv[2], entries));
    }
    std::sort(seconds.begin(), seconds.end());
    std::printf("%.6f %.6f %d\n", seconds[seconds.size() / 2], seconds.front(), entries);
    return entries > 0 ? 0 : 1;
}
