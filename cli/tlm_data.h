#pragma once

#include <string>

#include "cli/command_line.h"
#include "cli/tlm_program.h"
#include "lists/name_value_list.h"
#include "query/user_tables.h"

namespace tallimer {

// What tlm reads before converting: the stored settings (read only: tlm never writes the
// registry file), and from the data folder the custom conversions, the currency rates and,
// for --vat, the VAT list. Owns the tables the environment's views point into, so it must
// outlive every run with its environment.
class TlmData {
  public:
    // Fills the environment from the options' --registry and --data (or their defaults).
    // False with a message for standard error when --vat names no VAT entry.
    bool load(const TlmOptions& options, std::string& error);

    const TlmEnvironment& environment() const { return environment_; }
    // Why the Currency category is not offered (empty when it is): shown when it was asked for.
    const std::string& currencyProblem() const { return currencyProblem_; }

  private:
    bool chooseVat(const std::string& name, const std::filesystem::path& folder,
                   std::string& error);

    UserTables tables_;
    NameValueList vatList_;
    TlmEnvironment environment_;
    std::string currencyProblem_;
};

// Loads the data for the options and runs tlm: the whole program behind main.
int runTlmWithData(std::span<const std::string_view> args, std::FILE* in, std::FILE* out,
                   std::FILE* err);

}  // namespace tallimer
