// The custom file reader: any bytes read without harm, every conversion comes with its exact
// reverse, and the table written back reads back the same (every factor exact).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/stored_number.h"
#include "custom/custom_reader.h"
#include "custom/custom_writer.h"
#include "fuzz/scratch_folder.h"
#include "storage/text_codec.h"

namespace {

// The record the writer makes of a conversion, in bytes.
std::size_t recordBytes(const tallimer::CustomEntry& entry) {
    return tallimer::encodeText(tallimer::customUnitForFile(entry.sourceUnit, true)).size() +
           tallimer::storedNumberText(entry.factor).size() +
           tallimer::encodeText(tallimer::customUnitForFile(entry.destinationUnit, false)).size() +
           tallimer::encodeText(tallimer::customCommentForFile(entry.comment)).size() + 3;
}

// Writes the table and reads it again: the same conversions with the same factors (a
// conversion whose line outgrows what the reader takes is not compared).
void expectTheSameTableWrittenBack(const tallimer::CustomTable& table) {
    if (tallimer::fuzz::scratchFolder().empty() ||
        !tallimer::writeCustomFile(tallimer::fuzz::scratchFolder() / tallimer::kCustomFileName,
                                   table)) {
        return;
    }
    tallimer::CustomTable reread;
    if (!tallimer::loadCustomFile(tallimer::fuzz::scratchFolder(), reread)) {
        __builtin_trap();
    }
    int next = 0;  // the conversion of the file written back
    for (int i = 0; i < table.count(); i += 2) {
        const tallimer::CustomEntry entry = *table.entryAt(i);
        if (recordBytes(entry) > 1023) {
            return;  // the rest of the file is no longer comparable line by line
        }
        const std::optional<tallimer::CustomEntry> back = reread.entryAt(next);
        if (!back || back->factor != entry.factor ||
            back->sourceUnit != tallimer::customUnitForFile(entry.sourceUnit, true) ||
            back->destinationUnit != tallimer::customUnitForFile(entry.destinationUnit, false) ||
            back->comment != tallimer::customCommentForFile(entry.comment)) {
            __builtin_trap();
        }
        next += 2;
    }
    if (next != reread.count()) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tallimer::MemoryByteSource source(bytes);
    tallimer::CustomTable table;
    (void)tallimer::readCustomFile(source, table);
    if (table.count() % 2 != 0 || table.count() > table.capacity()) {
        __builtin_trap();
    }
    for (int i = 0; i + 1 < table.count(); i += 2) {
        const tallimer::CustomEntry forward = *table.entryAt(i);
        const tallimer::CustomEntry reverse = *table.entryAt(i + 1);
        if (reverse.sourceUnit != forward.destinationUnit ||
            reverse.destinationUnit != forward.sourceUnit || reverse.comment != forward.comment ||
            reverse.factor != 1.0 / forward.factor) {
            __builtin_trap();
        }
    }
    expectTheSameTableWrittenBack(table);
    return 0;
}
