#pragma once

#include <clocale>
#include <string>

namespace tallimer::testing {

// Switches one locale category of the process for a test and puts the previous one back. A
// test that needs a locale the machine lacks skips itself, saying so:
//
//     ScopedLocale german(LC_ALL, "de_DE.UTF-8");
//     if (!german.switched()) GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed";
class ScopedLocale {
  public:
    ScopedLocale(int category, const char* name) : category_(category) {
        const char* previous = std::setlocale(category, nullptr);
        previous_ = previous != nullptr ? previous : "C";
        switched_ = std::setlocale(category, name) != nullptr;
    }
    ~ScopedLocale() { std::setlocale(category_, previous_.c_str()); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

    bool switched() const { return switched_; }

  private:
    int category_;
    std::string previous_;
    bool switched_ = false;
};

}  // namespace tallimer::testing
