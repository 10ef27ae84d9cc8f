/*
 * Turns conversions into lines of the custom file and hands them, encoded, to an atomic file
 * writer. Fields are first made to fit a format without escaping, by putting blanks where
 * separators stood. Results of single records may be dropped, since the file remembers the first
 * error and the commit in finishCustomFile returns it. Without that last call the new content does
 * not take the old file's place.
 */
#include "custom/custom_writer.h"

#include "core/stored_number.h"
#include "storage/text_codec.h"

namespace tallimer {
namespace {

// The reader passes over all of this: each line is blank or starts with "//". A line added here
// must do the same, or its commas could make it a conversion. A ";" would also end the line early
// for the reader.
constexpr std::wstring_view kHeaderText =
    L"//\r\n"
    L"//  Custom conversion values\r\n"
    L"//\r\n"
    L"//  These values take the form:\r\n"
    L"//\r\n"
    L"\r\n"
    L"//      srcunit,val,destunit,comment\r\n"
    L"//\r\n"
    L"//  Where:\r\n"
    L"//\r\n"
    L"//      srcunit is the source unit\r\n"
    L"//\r\n"
    L"//      destunit is the destination unit\r\n"
    L"//\r\n"
    L"//      val is the value which, when multiplied against\r\n"
    L"//          srcunit, converts srcunit to destunit\r\n"
    L"//\r\n"
    L"//      comment is placed in the TLM comment box\r\n"
    L"//\r\n"
    L"//  Example:\r\n"
    L"//\r\n"
    L"//      Centimeter,100,Meter,Centimeter/Meter Conversion\r\n"
    L"//\r\n"
    L"//  Notes:\r\n"
    L"//\r\n"
    L"//      TLM will automatically place the reverse conversion\r\n"
    L"//      in the Custom conversion tab.\r\n"
    L"//\r\n"
    L"//\r\n"
    L"\r\n";

// Replaces one character by one blank, so the length stays the same and neighbouring words do not
// run together.
std::wstring withBlanksFor(std::wstring_view text, std::wstring_view unwanted) {
    std::wstring out(text);
    for (wchar_t& c : out) {
        if (unwanted.find(c) != std::wstring_view::npos) {
            c = L' ';
        }
    }
    return out;
}

}  // namespace

std::wstring customUnitForFile(std::wstring_view unit, bool isSource) {
    std::wstring out = withBlanksFor(unit, L",;\r\n");
    // "//a,b" as a source becomes " //a b". The reader trims nothing, so the added blank is part
    // of the name when the file is read again.
    if (isSource && out.starts_with(L"//")) {
        out.insert(0, 1, L' ');
    }
    return out;
}

// Commas may stay, because the comment is the last field and the reader does not split it further.
std::wstring customCommentForFile(std::wstring_view comment) {
    return withBlanksFor(comment, L";\r\n");
}

FileResult CustomFileWriter::writeLine(std::wstring_view line) {
    return file_.write(encodeText(line));
}

FileResult CustomFileWriter::writeCustomHeader(const std::filesystem::path& path) {
    path_ = path;
    if (FileResult created = file_.create(path); !created) {
        return created;
    }
    return writeLine(kHeaderText);
}

FileResult CustomFileWriter::writeCustomRecord(const CustomEntry& entry) {
    std::wstring line = customUnitForFile(entry.sourceUnit, true) + L',' +
                        storedNumberTextWide(entry.factor) + L',' +
                        customUnitForFile(entry.destinationUnit, false);
    // An empty comment leaves out the third comma too; the reader takes a line with two commas as
    // a conversion with no comment.
    if (!entry.comment.empty()) {
        line += L',' + customCommentForFile(entry.comment);
    }
    line += L"\r\n";
    return writeLine(line);
}

// The closing blank lines hold no commas, so the reader skips them.
FileResult CustomFileWriter::finishCustomFile() {
    // A failed write is kept by the file and reported by commit.
    (void)writeLine(L"\r\n\r\n");
    return file_.commit();
}

// Writes the forward entries only, stepping by two; the reader adds each reverse itself, so
// writing those as well would double every conversion on the next load.
FileResult writeCustomFile(const std::filesystem::path& path, const CustomTable& table) {
    CustomFileWriter writer;
    // Only a failed header ends the work early, since without a created file there is nothing to
    // write records to.
    if (FileResult header = writer.writeCustomHeader(path); !header) {
        return header;
    }
    // A failed record stops nothing here: the file keeps the first error and commit reports it.
    for (int forward = 0; forward < table.count(); forward += 2) {
        (void)writer.writeCustomRecord(*table.entryAt(forward));
    }
    return writer.finishCustomFile();
}

}  // namespace tallimer
