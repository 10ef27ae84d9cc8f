#pragma once

#include <cstdint>
#include <string>

#include "currency/update/update_stage.h"

namespace tallimer {

// What a failed update's code means, in words, for the second line under the fixed message
// (the message keeps its stage text and code): "Too many redirects.", "Cancelled.", the
// reader's refusals... Empty when the fixed message already says it all.
std::wstring updateFailureDetail(const UpdateOutcome& outcome);

// "The server answered 404 Not Found." (the status alone when its phrase is not known).
std::wstring httpStatusDetail(long status);

// "No answer within 120 s."
std::wstring noAnswerDetail(int seconds);

// "The file is larger than 64 MiB."
std::wstring tooLargeDetail(std::uint64_t maxBytes);

}  // namespace tallimer
