#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "custom/custom_table.h"
#include "storage/atomic_file.h"
#include "storage/file_result.h"

namespace tallimer {

// Writes the custom file the way the reader reads it back; CR LF line ends throughout. Used in
// order: writeCustomHeader, writeCustomRecord for each conversion (forward entries only),
// finishCustomFile. The bytes go to a temporary file that replaces the old one only in
// finishCustomFile, so any failure leaves the previous file exactly as it was.
class CustomFileWriter {
  public:
    static constexpr std::size_t kHeaderBytes = 593;

    // Each step's result names the file. A failed step makes the later ones fail alike.
    // Creates the file (its temporary stand-in) and writes the 30 header lines; the system's
    // error code when it cannot be created (nothing is written then).
    FileResult writeCustomHeader(const std::filesystem::path& path);
    // "src,factor,dest,comment" (",comment" only when there is one), the factor as
    // storedNumberText writes it (12 decimals where they read back as the same factor).
    FileResult writeCustomRecord(const CustomEntry& entry);
    // Two empty lines, then the file replaces the old one: success or the first error met.
    FileResult finishCustomFile();

  private:
    FileResult writeLine(std::wstring_view line);

    AtomicFileWriter file_;
    std::filesystem::path path_;
};

// Fields as the format can hold them: a unit cannot hold ",", no field ";" or a line break
// (each becomes a blank), and a source unit starting with "//" gets a leading blank so its
// line is not taken for a comment.
std::wstring customUnitForFile(std::wstring_view unit, bool isSource);
std::wstring customCommentForFile(std::wstring_view comment);

// Writes every conversion of the table (its forward entries) in table order.
FileResult writeCustomFile(const std::filesystem::path& path, const CustomTable& table);

}  // namespace tallimer
