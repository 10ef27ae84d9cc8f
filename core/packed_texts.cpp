/*
 * Keeps a list of texts back to back in one byte string, with one byte per character where all of
 * a text's characters are at most 0xFF and sizeof(wchar_t) bytes otherwise. A parallel table holds
 * each start offset combined with a wide flag; no length is stored, since a text ends where the
 * next begins. Changing the bytes therefore means shifting the starts behind the change. Batch
 * operations measure the whole batch first, so one that does not fit changes nothing.
 */
#include "core/packed_texts.h"

#include <algorithm>
#include <cstring>

namespace tallimer {
namespace {

bool fitsOneByte(std::wstring_view text) {
    // Where wchar_t is signed, a negative value would pass the comparison without the cast.
    return std::all_of(text.begin(), text.end(),
                       [](wchar_t c) { return static_cast<std::uint32_t>(c) <= 0xFF; });
}

// Writes the bytes a text is kept as to out, which has room for them.
void encodeTo(std::wstring_view text, bool wide, char* out) {
    if (wide) {
        std::memcpy(out, text.data(), text.size() * sizeof(wchar_t));
        return;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        out[i] = static_cast<char>(static_cast<unsigned char>(text[i]));
    }
}

// The bytes the texts are kept in.
std::size_t bytesFor(std::span<const std::wstring_view> texts) {
    std::size_t bytes = 0;
    for (const std::wstring_view text : texts) {
        bytes += text.size() * (fitsOneByte(text) ? 1 : sizeof(wchar_t));
    }
    return bytes;
}

}  // namespace

wchar_t PackedTexts::View::operator[](std::size_t i) const {
    if (wide_) {
        // A wide text can start at any byte offset, so its characters are copied out rather than
        // read through a possibly misaligned pointer.
        wchar_t c;
        std::memcpy(&c, bytes_ + i * sizeof(wchar_t), sizeof c);
        return c;
    }
    // Going through unsigned char keeps 0xE9 at 0xE9; a signed char would widen to a negative
    // value.
    return static_cast<wchar_t>(static_cast<unsigned char>(bytes_[i]));
}

std::wstring PackedTexts::View::str(std::size_t maxChars) const {
    std::wstring text(std::min(size_, maxChars), L'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = (*this)[i];
    }
    return text;
}

std::size_t PackedTexts::startOf(std::size_t index) const {
    return static_cast<std::size_t>(starts_[index] & ~kWide);
}

std::size_t PackedTexts::endOf(std::size_t index) const {
    return index + 1 < starts_.size() ? startOf(index + 1) : bytes_.size();
}

// The view gets a pointer into bytes_, so it must not be used after the list has changed.
PackedTexts::View PackedTexts::at(std::size_t index) const {
    const bool wide = (starts_[index] & kWide) != 0;
    const std::size_t start = startOf(index);
    const std::size_t bytes = endOf(index) - start;
    return View(bytes_.data() + start, wide ? bytes / sizeof(wchar_t) : bytes, wide);
}

bool PackedTexts::insert(std::size_t index, std::wstring_view text) {
    const bool wide = !fitsOneByte(text);
    const std::size_t perChar = wide ? sizeof(wchar_t) : 1;
    // Dividing the room left, instead of multiplying the text size, avoids overflow in the check.
    if (text.size() > (kMaxBytes - bytes_.size()) / perChar) {
        return false;
    }
    const std::size_t length = text.size() * perChar;
    const std::size_t at = index < starts_.size() ? startOf(index) : bytes_.size();
    bytes_.insert(at, length, '\0');
    encodeTo(text, wide, bytes_.data() + at);
    // The later starts move before the new one goes in, or it would be shifted too. With starts 0,
    // 3, 5, inserting two bytes at index 1 gives 0, 3, 5, 7.
    for (std::size_t i = index; i < starts_.size(); ++i) {
        starts_[i] += static_cast<std::uint32_t>(length);  // the wide flag stays where it is
    }
    starts_.insert(starts_.begin() + static_cast<std::ptrdiff_t>(index),
                   static_cast<std::uint32_t>(at) | (wide ? kWide : 0));
    return true;
}

void PackedTexts::erase(std::size_t index, std::size_t count) {
    if (count == 0) {
        return;
    }
    // Both offsets are taken before anything is erased, because they are read from the tables
    // being changed. The range must lie within the list.
    const std::size_t start = startOf(index);
    const std::size_t length = endOf(index + count - 1) - start;
    bytes_.erase(start, length);
    const auto first = starts_.begin() + static_cast<std::ptrdiff_t>(index);
    starts_.erase(first, first + static_cast<std::ptrdiff_t>(count));
    for (std::size_t i = index; i < starts_.size(); ++i) {
        starts_[i] -= static_cast<std::uint32_t>(length);
    }
}

bool PackedTexts::append(std::span<const std::wstring_view> texts) {
    if (bytesFor(texts) > kMaxBytes - bytes_.size()) {
        return false;
    }
    for (const std::wstring_view text : texts) {
        (void)insert(size(), text);  // fits: checked above
    }
    return true;
}

bool PackedTexts::replace(std::size_t first, std::span<const std::wstring_view> texts) {
    if (texts.empty()) {
        return true;
    }
    // The bytes of the texts being replaced count as free room. As many texts as are given must
    // already exist from first on.
    const std::size_t oldBytes = endOf(first + texts.size() - 1) - startOf(first);
    if (bytesFor(texts) > kMaxBytes - (bytes_.size() - oldBytes)) {
        return false;  // the old texts stay
    }
    erase(first, texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        (void)insert(first + i, texts[i]);  // fits: checked above
    }
    return true;
}

void PackedTexts::clear() {
    // Swapping with an empty temporary releases the memory, which clear() on the members would
    // normally keep.
    std::string().swap(bytes_);
    std::vector<std::uint32_t>().swap(starts_);
}

void PackedTexts::reorder(const std::vector<std::size_t>& order) {
    std::string bytes;
    bytes.reserve(bytes_.size());
    std::vector<std::uint32_t> starts;
    starts.reserve(order.size());
    // order[i] is the old index of the text that moves to place i, so {2, 0, 1} puts the third
    // text first. An index left out drops its text. The old tables are read throughout, so they
    // are replaced only after the loop.
    for (const std::size_t from : order) {
        const std::size_t start = startOf(from);
        starts.push_back(static_cast<std::uint32_t>(bytes.size()) | (starts_[from] & kWide));
        bytes.append(bytes_, start, endOf(from) - start);
    }
    bytes_ = std::move(bytes);
    starts_ = std::move(starts);
}

}  // namespace tallimer
