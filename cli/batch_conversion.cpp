/*
 * Streams value texts through one conversion and writes the results in large blocks. forEachLine()
 * passes each line to convertLine(), which adds its output to pending_ and returns false once a
 * write has failed. convertBatch() then writes out the remainder and completes the outcome. In
 * plain text each input line gives one output line, so the two can be matched by position.
 */
#include "cli/batch_conversion.h"

#include <cmath>
#include <string>
#include <string_view>

#include "cli/json_lines.h"
#include "cli/line_reader.h"
#include "cli/stream_text.h"
#include "core/conversion_engine.h"

namespace tallimer {
namespace {

constexpr std::size_t kFlushSize = 1 << 16;
// A value text longer than this is cut there; the value box itself holds far less.
constexpr std::size_t kMaxLineLength = 1 << 16;

// Keeps a reference to the job, so the job must outlive the converter.
class BatchConverter {
  public:
    BatchConverter(const BatchJob& job, std::FILE* out) : job_(job), out_(out) {
        // The extra room takes the line that crosses the flush threshold, so the buffer rarely has
        // to grow.
        pending_.reserve(kFlushSize + 4096);
    }

    bool convertLine(std::string_view line) {
        ++lineNumber_;
        const double value = ConversionEngine::parseValue(line, job_.useCommas);
        // Stands in when the job brings no data, so convertValue() always receives a valid
        // reference; being static, it is built once for all lines.
        static const ConversionData kNoData;
        ConversionOutput result;
        if (std::isfinite(value)) {
            result =
                ConversionEngine::convertValue(job_.category, job_.sourceIndex, job_.targetIndex,
                                               value, job_.data != nullptr ? *job_.data : kNoData);
        } else if (outcome_.refusedLines++ == 0) {
            outcome_.firstRefusedLine = lineNumber_;
        }
        if (job_.json) {
            appendJson(value, result);
        } else {
            if (result.hasOutput) {
                pending_ += text(result.value);
                if (job_.vatRate) {
                    pending_ += '\t';
                    pending_ += text(ConversionEngine::addVat(result.value, *job_.vatRate));
                }
            }
            // Written even without a result, otherwise later results would move up against their
            // input lines.
            pending_ += '\n';
        }
        if (pending_.size() >= kFlushSize) {
            flush();
        }
        return !failed_;
    }

    bool flush() {
        // An empty buffer skips the write but still reports an earlier failure, because failed_ is
        // not lowered again.
        if (!pending_.empty() && !writeText(out_, pending_)) {
            failed_ = true;
        }
        pending_.clear();
        return !failed_;
    }

    BatchOutcome& outcome() { return outcome_; }

  private:
    std::string text(double value) const {
        return formatResultDigits(value, job_.category, job_.precision, job_.useCommas,
                                  job_.digits);
    }

    void appendJson(double value, const ConversionOutput& result) {
        // Declared outside the block below so that both texts live until appendJsonResult() has
        // run.
        std::string resultText;
        std::string withVat;
        JsonResult line;
        line.category = job_.categoryName;
        line.value = value;
        line.from = job_.fromName;
        line.to = job_.toName;
        if (result.hasOutput) {
            resultText = text(result.value);
            line.result = resultText;
            if (job_.vatRate) {
                withVat = text(ConversionEngine::addVat(result.value, *job_.vatRate));
                line.withVat = withVat;
            }
        }
        line.note = job_.note;
        appendJsonResult(pending_, line);
    }

    const BatchJob& job_;
    std::FILE* out_;
    std::string pending_;
    bool failed_ = false;
    std::size_t lineNumber_ = 0;
    BatchOutcome outcome_;
};

}  // namespace

BatchOutcome convertBatch(const BatchJob& job, std::FILE* in, std::FILE* out) {
    BatchConverter converter(job, out);
    const bool read = forEachLine(
        in, kMaxLineLength, [&](std::string_view line) { return converter.convertLine(line); });
    // The order matters: flush() hands pending_ to the stream, and only then can fflush() push out
    // the stream's own buffer and reveal a late write error.
    const bool written = converter.flush() && std::fflush(out) == 0;
    BatchOutcome& outcome = converter.outcome();
    outcome.ok = read && written;
    return outcome;
}

}  // namespace tallimer
