// Runs the built tlm program itself, as a user's shell would.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct Outcome {
    // Stays -1 when the shell could not be started or did not exit normally, so it cannot be
    // mistaken for a real exit status, which lies between 0 and 255.
    int status = -1;
    std::string out;
};

// arguments is shell text; standard error is dropped.
Outcome runShell(const std::string& command) {
    Outcome outcome;
    // The redirection lands at the very end of the text. In a pipeline it covers the last command
    // alone, and a group in braces can still redirect its own standard error first and so keep it.
    std::FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run " << command;
        return outcome;
    }
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        outcome.out.append(buffer, got);
    }
    const int raw = pclose(pipe);
    // pclose returns a wait status, not an exit code: an exit with 2 is unpacked to 2 here, while
    // death by a signal becomes -1.
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return outcome;
}

const std::string kTlm = TLM_PATH;

TEST(TlmBinary, ConvertsFromTheCommandLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"-c Length 1 Miles Kilometers", "1.60934\n"},
        {"-c Temperature 100 \"Degrees Celcius\" \"Degrees Fahrenheit\"", "212.00000\n"},
        {"-p 2 -c Area --commas 1234567 \"Square meters\" Acres", "305.07\n"},
    };
    for (const auto& [arguments, expected] : cases) {
        const Outcome outcome = runShell(kTlm + " " + arguments);
        EXPECT_EQ(outcome.status, 0) << arguments;
        EXPECT_EQ(outcome.out, expected) << arguments;
    }
}

TEST(TlmBinary, ConvertsABatchFromStandardInput) {
    // The doubled backslashes leave \n for the shell's printf to expand, so tlm reads three lines.
    const Outcome outcome =
        runShell("printf '1\\n2.5\\n-40\\n' | " + kTlm + " -c temp - \"degrees c\" \"degrees f\"");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "33.80000\n36.50000\n-40.00000\n");
}

TEST(TlmBinary, AFullOutputIsAWriteErrorOnStandardError) {
    // Opening the device only probes for it; nothing is written before the handle is closed.
    if (std::FILE* full = std::fopen("/dev/full", "w"); full == nullptr) {
        GTEST_SKIP() << "this machine has no /dev/full";
    } else {
        std::fclose(full);
    }
    // Standard error goes to the pipe read here, standard output to the full device.
    const Outcome outcome = runShell("{ " + kTlm + " 1 miles kilom 2>&1 >/dev/full; }");
    // The message can be read because 2>&1 copies the pipe before standard output moves away, and
    // the braces keep the redirection added by runShell from replacing it.
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.out.find("tlm: write error"), std::string::npos) << outcome.out;
}

TEST(TlmBinary, RefusesAmbiguousNamesWithStatusTwo) {
    const Outcome outcome = runShell(kTlm + " 1 Liters Milliliters");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, "");
}

}  // namespace
