#include "custom/custom_writer.h"

#include "core/number_text.h"
#include "storage/text_codec.h"

namespace tallimer {
namespace {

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
    if (isSource && out.starts_with(L"//")) {
        out.insert(0, 1, L' ');
    }
    return out;
}

std::wstring customCommentForFile(std::wstring_view comment) {
    return withBlanksFor(comment, L";\r\n");
}

int CustomFileWriter::writeLine(std::wstring_view line) {
    return file_.write(encodeText(line));
}

int CustomFileWriter::writeCustomHeader(const std::filesystem::path& path) {
    if (const int error = file_.create(path); error != 0) {
        return error;
    }
    return writeLine(kHeaderText);
}

int CustomFileWriter::writeCustomRecord(const CustomEntry& entry) {
    std::wstring line = customUnitForFile(entry.sourceUnit, true) + L',' +
                        formatFixedWide(entry.factor, 12) + L',' +
                        customUnitForFile(entry.destinationUnit, false);
    if (!entry.comment.empty()) {
        line += L',' + customCommentForFile(entry.comment);
    }
    line += L"\r\n";
    return writeLine(line);
}

int CustomFileWriter::finishCustomFile() {
    writeLine(L"\r\n\r\n");
    return file_.commit();
}

int writeCustomFile(const std::filesystem::path& path, const CustomTable& table) {
    CustomFileWriter writer;
    if (const int error = writer.writeCustomHeader(path); error != 0) {
        return error;
    }
    const auto& entries = table.entries();
    for (std::size_t i = 0; i < entries.size(); i += 2) {
        writer.writeCustomRecord(entries[i]);
    }
    return writer.finishCustomFile();
}

}  // namespace tallimer
