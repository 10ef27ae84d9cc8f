#include "cli/batch_conversion.h"

#include <string>
#include <string_view>
#include <vector>

#include "cli/json_lines.h"
#include "core/conversion_engine.h"
#include "core/number_formatter.h"

namespace tallimer {
namespace {

constexpr std::size_t kChunkSize = 1 << 16;
constexpr std::size_t kFlushSize = 1 << 16;
// A value text longer than this is cut there; the value box itself holds far less, and an
// endless line must not eat the memory.
constexpr std::size_t kMaxLineLength = 1 << 16;

class BatchConverter {
  public:
    BatchConverter(const BatchJob& job, std::FILE* out) : job_(job), out_(out) {
        pending_.reserve(kFlushSize + 4096);
    }

    void convertLine(std::string_view line) {
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const double value = ConversionEngine::parseValue(line, job_.useCommas);
        static const ConversionData kNoData;
        const ConversionOutput result =
            ConversionEngine::convertValue(job_.category, job_.sourceIndex, job_.targetIndex, value,
                                           job_.data != nullptr ? *job_.data : kNoData);
        if (job_.json) {
            appendJson(value, result);
        } else if (result.hasOutput) {
            pending_ += NumberFormatter::formatResultText(result.value, job_.category,
                                                          job_.precision, job_.useCommas);
            if (job_.vatRate) {
                pending_ += '\t';
                pending_ += NumberFormatter::formatResultText(
                    ConversionEngine::addVat(result.value, *job_.vatRate), job_.category,
                    job_.precision, job_.useCommas);
            }
        }
        if (!job_.json) {
            pending_ += '\n';
        }
        if (pending_.size() >= kFlushSize) {
            flush();
        }
    }

    bool flush() {
        if (!pending_.empty() &&
            std::fwrite(pending_.data(), 1, pending_.size(), out_) != pending_.size()) {
            failed_ = true;
        }
        pending_.clear();
        return !failed_;
    }

    bool failed() const { return failed_; }

  private:
    void appendJson(double value, const ConversionOutput& result) {
        std::string text;
        std::string withVat;
        if (result.hasOutput) {
            text = NumberFormatter::formatResultText(result.value, job_.category, job_.precision,
                                                     job_.useCommas);
            if (job_.vatRate) {
                withVat = NumberFormatter::formatResultText(
                    ConversionEngine::addVat(result.value, *job_.vatRate), job_.category,
                    job_.precision, job_.useCommas);
            }
        }
        JsonResult line;
        line.category = job_.categoryName;
        line.value = value;
        line.from = job_.fromName;
        line.to = job_.toName;
        if (result.hasOutput) {
            line.result = text;
            if (job_.vatRate) {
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
};

}  // namespace

bool convertBatch(const BatchJob& job, std::FILE* in, std::FILE* out) {
    BatchConverter converter(job, out);
    std::vector<char> chunk(kChunkSize);
    std::string carried;    // the start of a line that continues in the next chunk
    bool lineOpen = false;  // carried holds an unfinished line (possibly cut short)
    auto carry = [&carried](std::string_view part) {
        if (carried.size() < kMaxLineLength) {
            carried.append(part.substr(0, kMaxLineLength - carried.size()));
        }
    };

    while (!converter.failed()) {
        const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), in);
        if (got == 0) {
            break;
        }
        std::string_view rest(chunk.data(), got);
        for (std::size_t newline = rest.find('\n'); newline != std::string_view::npos;
             newline = rest.find('\n')) {
            std::string_view line = rest.substr(0, newline);
            rest.remove_prefix(newline + 1);
            if (lineOpen) {
                carry(line);
                converter.convertLine(carried);
                carried.clear();
                lineOpen = false;
            } else {
                converter.convertLine(line.substr(0, kMaxLineLength));
            }
        }
        if (!rest.empty()) {
            carry(rest);
            lineOpen = true;
        }
    }
    if (lineOpen && !converter.failed()) {
        converter.convertLine(carried);  // last line without a line break
    }
    const bool readFailed = std::ferror(in) != 0;
    const bool written = converter.flush() && std::fflush(out) == 0;
    return written && !readFailed;
}

}  // namespace tallimer
