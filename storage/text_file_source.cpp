/*
 * Presents a data file as a stream of 8-bit chunks, converting it first when its opening two bytes
 * look like UTF-16. Opening settles which of two modes holds until the next open: chunks passed
 * through from the underlying file, or one chunk of converted text kept in memory. The reading,
 * rewinding and size calls all follow that choice.
 */
#include "storage/text_file_source.h"

#include <cerrno>

#include "storage/text_codec.h"

namespace tallimer {
namespace {

bool isAsciiText(unsigned char byte) {
    return byte == '\t' || byte == '\n' || byte == '\r' || (byte >= 0x20 && byte < 0x7F);
}

}  // namespace

bool convertUtf16Text(std::string_view bytes, std::string& utf8) {
    if (bytes.size() < 2) {
        return false;
    }
    const auto b0 = static_cast<unsigned char>(bytes[0]);
    const auto b1 = static_cast<unsigned char>(bytes[1]);
    bool bigEndian = false;
    if (b0 == 0xFF && b1 == 0xFE) {
        bytes.remove_prefix(2);
    } else if (b0 == 0xFE && b1 == 0xFF) {
        bigEndian = true;
        bytes.remove_prefix(2);
    } else if (isAsciiText(b0) && b1 == 0) {
        // No mark: 8-bit text never starts with a character and then a zero byte.
    } else if (b0 == 0 && isAsciiText(b1)) {
        // A zero byte before an ASCII one means the high half comes first: 00 41 is "A" in
        // big-endian order. Nothing is removed, as both bytes are text.
        bigEndian = true;
    } else {
        return false;
    }
    std::wstring text;
    text.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        const char32_t unit = bigEndian ? (first << 8 | second) : (second << 8 | first);
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        // A pair needs four bytes from i on; a high surrogate at the very end is passed on alone.
        if (high && i + 3 < bytes.size()) {
            const auto third = static_cast<unsigned char>(bytes[i + 2]);
            const auto fourth = static_cast<unsigned char>(bytes[i + 3]);
            const char32_t low = bigEndian ? (third << 8 | fourth) : (fourth << 8 | third);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                text.push_back(
                    static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00)));
                // Skips the low half; the loop's own step skips the high one.
                i += 2;
                continue;
            }
        }
        // A lone surrogate becomes U+FFFD when encoded; an odd last byte is dropped.
        text.push_back(static_cast<wchar_t>(unit));
    }
    utf8 = encodeText(text);
    return true;
}

FileResult TextFileSource::open(const std::filesystem::path& path) {
    converted_ = false;
    text_.clear();
    delivered_ = false;
    if (FileResult opened = file_.open(path); !opened) {
        return opened;
    }
    if (file_.size() > kMaxDataFileBytes) {
        return FileResult::success(path);  // delivered as it is: the reader refuses it by its size
    }
    const std::string_view start = file_.nextChunk();
    // This trial conversion only answers yes or no. Whatever it leaves in text_ is replaced by the
    // full conversion or cleared below.
    if (start.size() >= 2 &&
        convertUtf16Text(start.substr(0, 2), text_)) {  // the first two bytes decide
        std::string bytes;
        if (FileResult read = readFileBytes(path, bytes); !read) {
            return read;
        }
        // The bytes just read are judged afresh; if they no longer qualify, the file is delivered
        // unconverted.
        converted_ = convertUtf16Text(bytes, text_);
        if (converted_) {
            file_.close();
            return FileResult::success(path);
        }
    }
    text_.clear();
    // The test above used up the first chunk, so without going back the reader would miss the
    // start of the file.
    if (file_.rewind()) {
        return FileResult::success(path);
    }
    return FileResult::failure(failureCode(file_.readError()), path);
}

std::string_view TextFileSource::nextChunk() {
    if (!converted_) {
        return file_.nextChunk();
    }
    if (delivered_) {
        return {};
    }
    delivered_ = true;
    // The view points into text_, so it lasts only until the next open.
    return text_;
}

bool TextFileSource::rewind() {
    if (!converted_) {
        return file_.rewind();
    }
    delivered_ = false;
    return true;
}

std::uint64_t TextFileSource::size() const {
    return converted_ ? text_.size() : file_.size();
}

}  // namespace tallimer
