#pragma once

#include <filesystem>
#include <string_view>

#include "currency/currency_table.h"

namespace tallimer {

inline constexpr std::string_view kCurrencyTemporaryName = "tlm_curr.tmp";
inline constexpr std::string_view kCurrencyOldName = "tlm_curr.old";

// Puts folder/tlm_curr.tmp in place of folder/tlm_curr.txt and loads it into the table. The
// live file goes to tlm_curr.old first (replacing a leftover one) and is deleted once the new
// one reads; if a move fails or the new file is refused, the previous file is back under its
// name, byte for byte, and loaded again. Returns 0 on success, else a non-zero code: the
// reader's result or the system's error code of the failing step (never 0 for a failure).
int installCurrencyFile(const std::filesystem::path& folder, CurrencyTable& table);

}  // namespace tallimer
