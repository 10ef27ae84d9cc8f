#pragma once

#include <stdlib.h>

#include <optional>
#include <string>
#include <vector>

namespace tallimer::testing {

// Sets or removes environment variables for a test and gives each its old value back (or
// removes it again) when the test ends, so no test leaves its settings to the next one.
class ScopedEnvironment {
  public:
    ScopedEnvironment() = default;
    ~ScopedEnvironment() {
        // Latest first, so a variable changed twice ends as it was before the first change.
        for (auto saved = saved_.rbegin(); saved != saved_.rend(); ++saved) {
            if (saved->value) {
                ::setenv(saved->name.c_str(), saved->value->c_str(), 1);
            } else {
                ::unsetenv(saved->name.c_str());
            }
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    void set(const std::string& name, const std::string& value) {
        remember(name);
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    void unset(const std::string& name) {
        remember(name);
        ::unsetenv(name.c_str());
    }

  private:
    struct Saved {
        std::string name;
        std::optional<std::string> value;
    };
    void remember(const std::string& name) {
        const char* value = ::getenv(name.c_str());
        saved_.push_back(
            {name, value != nullptr ? std::optional<std::string>(value) : std::nullopt});
    }

    std::vector<Saved> saved_;
};

}  // namespace tallimer::testing
