#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "cli/tlm_program.h"

namespace tallimer::testing {

// What one in-process run of tlm returned and printed.
struct TlmRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string readAll(std::FILE* file) {
    std::rewind(file);
    std::string text;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
        text.append(buffer, got);
    }
    return text;
}

// Calls `program(in, out, err)` (one of tlm's entry points) with temporary files standing in
// for the standard streams, `input` waiting on standard input.
template <typename Program>
TlmRun runOnTemporaryStreams(const std::string& input, Program&& program) {
    std::FILE* in = std::tmpfile();
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    TlmRun run;
    if (in == nullptr || out == nullptr || err == nullptr) {
        ADD_FAILURE() << "no temporary files";
    } else {
        std::fwrite(input.data(), 1, input.size(), in);
        std::rewind(in);
        run.status = program(in, out, err);
        run.out = readAll(out);
        run.err = readAll(err);
    }
    for (std::FILE* file : {in, out, err}) {
        if (file != nullptr) {
            std::fclose(file);
        }
    }
    return run;
}

// Runs tlm in-process on temporary files standing in for the standard streams.
inline TlmRun runTlmWith(std::initializer_list<std::string_view> args,
                         const std::string& input = {}, const TlmEnvironment& environment = {}) {
    const std::vector<std::string_view> list(args);
    return runOnTemporaryStreams(input, [&](std::FILE* in, std::FILE* out, std::FILE* err) {
        return runTlmCommandLine(list, environment, in, out, err);
    });
}

}  // namespace tallimer::testing
