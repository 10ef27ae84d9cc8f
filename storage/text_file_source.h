#pragma once

#include <filesystem>
#include <string>

#include "storage/byte_source.h"

namespace tallimer {

// A data file's bytes for the 8-bit readers. A file saved as UTF-16 (with a byte-order mark,
// or ASCII text with every other byte zero, as some editors save "Unicode" text) is delivered
// converted to UTF-8, so its names read as text instead of as characters with NULs between
// them; any other file is delivered exactly as it is.
class TextFileSource final : public ByteSource {
  public:
    // As FileByteSource::open; also the error of reading a UTF-16 file whole.
    FileResult open(const std::filesystem::path& path);

    std::string_view nextChunk() override;
    bool rewind() override;
    std::uint64_t size() const override;
    int readError() const { return converted_ ? 0 : file_.readError(); }
    bool convertedFromUtf16() const { return converted_; }
    // The version of the file opened last.
    const FileStamp& stamp() const { return file_.stamp(); }

  private:
    FileByteSource file_;
    bool converted_ = false;
    std::string text_;
    bool delivered_ = false;
};

// The UTF-8 form of bytes that are UTF-16 text (as TextFileSource judges it), else false.
bool convertUtf16Text(std::string_view bytes, std::string& utf8);

}  // namespace tallimer
