#include "cli/tlm_program.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>

namespace tallimer {
namespace {

// Runs tlm in-process on temporary files standing in for the standard streams.
struct TlmRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string readAll(std::FILE* file) {
    std::rewind(file);
    std::string text;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
        text.append(buffer, got);
    }
    return text;
}

TlmRun runTlmWith(std::initializer_list<std::string_view> args, const std::string& input = {},
                  const TlmEnvironment& environment = {}) {
    std::FILE* in = std::tmpfile();
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    TlmRun run;
    if (in == nullptr || out == nullptr || err == nullptr) {
        ADD_FAILURE() << "no temporary files";
    } else {
        std::fwrite(input.data(), 1, input.size(), in);
        std::rewind(in);
        const std::vector<std::string_view> list(args);
        run.status = runTlmCommandLine(list, environment, in, out, err);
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

TEST(TlmProgram, PrintsTheResultAsTheConverterShowsIt) {
    struct Case {
        std::initializer_list<std::string_view> args;
        const char* out;
    };
    const Case cases[] = {
        {{"-c", "Length", "1", "Miles", "Kilometers"}, "1.60934\n"},
        {{"-c", "Temperature", "100", "Degrees Celcius", "Degrees Fahrenheit"}, "212.00000\n"},
        {{"-p", "2", "-c", "Area", "--commas", "1234567", "Square meters", "Acres"}, "305.07\n"},
        {{"--commas", "-c", "len", "1,234.5", "Miles", "Kilometers"}, "1,986.73517\n"},
        {{"-c", "len", "1,234.5", "Miles", "Kilometers"}, "1.60934\n"},
        {{"-c", "fuel", "0", "Liters/100 KM", "Miles/Gallon (US)"}, "0.00000\n"},
        {{"-p", "2", "-c", "Area", "abc", "Acres", "Hectares"}, "0.00\n"},
        {{"-c", "Weight", "0.000001", "Grams", "Kilogram"}, "1.000000e-009\n"},
        {{"-v", "-c", "Length", "1", "Meters", "Miles"},
         "0.00062\n5280 feet.  Originally 1000 paces.\n"},
        {{"-v", "1", "Miles", "Kilometers"}, "1.60934\n\n"},
    };
    for (const Case& c : cases) {
        const TlmRun run = runTlmWith(c.args);
        EXPECT_EQ(run.status, kExitOk) << run.err;
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, "");
    }
}

TEST(TlmProgram, BatchConvertsEveryLine) {
    const TlmRun run = runTlmWith({"--commas", "-p", "2", "-", "Miles", "Kilometers"},
                                  "1\n1,000\r\n\nabc\n-2.5\n1e3");
    EXPECT_EQ(run.status, kExitOk) << run.err;
    EXPECT_EQ(run.out, "1.61\n1,609.34\n0.00\n0.00\n-4.02\n1,609.34\n");
}

TEST(TlmProgram, BatchWithNoInputPrintsNothingAndVerboseNoteComesLast) {
    EXPECT_EQ(runTlmWith({"-", "Miles", "Kilometers"}).out, "");
    const TlmRun run = runTlmWith({"-v", "-", "Kilometers", "Miles"}, "1\n2\n");
    EXPECT_EQ(run.out, "0.62137\n1.24274\n5280 feet.  Originally 1000 paces.\n");
}

TEST(TlmProgram, BatchKeepsLinesAcrossReadChunks) {
    std::string input;
    std::string expected;
    for (int i = 0; i < 20000; ++i) {
        input += std::to_string(i) + "\n";
        expected += std::to_string(i) + ".00\n";  // meters to meters
    }
    const TlmRun run = runTlmWith({"-p", "2", "-c", "len", "-", "Meters", "Meters"}, input);
    EXPECT_EQ(run.status, kExitOk);
    EXPECT_EQ(run.out, expected);
}

TEST(TlmProgram, ListsCategoriesAndUnits) {
    TlmRun run = runTlmWith({"--list"});
    EXPECT_EQ(run.status, kExitOk);
    EXPECT_EQ(run.out,
              "Area\nComputer\nEnergy\nFlow\nFluids\nForce\nFuel\nLength\nPlane Angle\nPower\n"
              "Pressure\nSpeed\nTemperature\nTorque\nVolume\nWeight\nCustom\nCurrency\n");
    run = runTlmWith({"--list", "temp"});
    EXPECT_EQ(run.out, "Degrees Celcius\nDegrees Fahrenheit\nDegrees Kelvin\nDegrees Rankine\n");
    run = runTlmWith({"--list", "Custom"});
    EXPECT_EQ(run.status, kExitOk);
    EXPECT_EQ(run.out, "");
    run = runTlmWith({"--list", "Lengths"});
    EXPECT_EQ(run.status, kExitUsage);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("unknown category \"Lengths\""), std::string::npos) << run.err;
}

TEST(TlmProgram, ErrorsExitWithStatusTwoAndNothingOnStandardOutput) {
    const std::initializer_list<std::string_view> cases[] = {
        {"1", "Liters", "Milliliters"},
        {"1", "Knots", "Acres"},
        {"1", "Smoots", "Meters"},
        {"-c", "Lengthy", "1", "Miles", "Meters"},
        {"-p", "9", "1", "Miles", "Meters"},
        {"--frobnicate"},
        {},
    };
    for (const auto& args : cases) {
        const TlmRun run = runTlmWith(args);
        EXPECT_EQ(run.status, kExitUsage);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("tlm: ", 0), 0u) << run.err;
    }
}

TEST(TlmProgram, HelpExplainsTheInterface) {
    const TlmRun run = runTlmWith({"--help"});
    EXPECT_EQ(run.status, kExitOk);
    for (const char* part : {"VALUE FROM TO", "--category", "--precision", "--commas",
                             "--no-commas", "--verbose", "--list"}) {
        EXPECT_NE(run.out.find(part), std::string::npos) << part;
    }
}

TEST(TlmProgram, StoredDefaultsApplyUnlessAnOptionOverrides) {
    TlmEnvironment environment;
    environment.defaultPrecision = 2;
    environment.defaultUseCommas = true;
    EXPECT_EQ(runTlmWith({"1,000", "Miles", "Kilometers"}, {}, environment).out, "1,609.34\n");
    EXPECT_EQ(
        runTlmWith({"-p", "3", "--no-commas", "1,000", "Miles", "Kilometers"}, {}, environment).out,
        "1.609\n");
}

TEST(TlmProgram, ConvertsWithLoadedCustomAndCurrencyData) {
    const CustomConversionView entries[] = {{2.0, L"double it"}, {0.5, L"halve it \u00e9"}};
    const double rates[] = {1.0, 0.5};
    TlmEnvironment environment;
    environment.directory.category(category::kCustom)->unitNames = {"Pairs", "Singles"};
    environment.directory.category(category::kCurrency)->unitNames = {"US Dollars", "Pesos"};
    environment.data.customEntries = entries;
    environment.data.currency = {rates, L"1 Jan 2026"};

    EXPECT_EQ(runTlmWith({"-v", "-c", "cust", "3", "Singles", "Singles"}, {}, environment).out,
              "1.50000\nhalve it \xc3\xa9\n");
    EXPECT_EQ(runTlmWith({"-v", "-c", "curr", "3", "US Dollars", "Pesos"}, {}, environment).out,
              "6.00000\nCurrency conversions updated 1 Jan 2026.\n");
}

}  // namespace
}  // namespace tallimer
