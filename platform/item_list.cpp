#include "platform/item_list.h"

#include <atomic>
#include <cstring>

namespace tallimer::platform {
namespace {

std::atomic<std::uint64_t> lastRevision{0};

bool fitsOneByte(std::wstring_view text) {
    for (const wchar_t c : text) {
        if (static_cast<std::uint32_t>(c) > 0xFF) {
            return false;
        }
    }
    return true;
}

// The bytes an item's text is kept as.
std::string encode(std::wstring_view text, bool wide) {
    if (wide) {
        std::string bytes(text.size() * sizeof(wchar_t), '\0');
        std::memcpy(bytes.data(), text.data(), bytes.size());
        return bytes;
    }
    std::string bytes(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        bytes[i] = static_cast<char>(static_cast<unsigned char>(text[i]));
    }
    return bytes;
}

}  // namespace

wchar_t ItemList::TextView::operator[](std::size_t i) const {
    if (wide_) {
        wchar_t c;
        std::memcpy(&c, bytes_ + i * sizeof(wchar_t), sizeof c);
        return c;
    }
    return static_cast<wchar_t>(static_cast<unsigned char>(bytes_[i]));
}

std::wstring ItemList::TextView::str() const {
    std::wstring text(size_, L'\0');
    for (std::size_t i = 0; i < size_; ++i) {
        text[i] = (*this)[i];
    }
    return text;
}

std::size_t ItemList::startOf(std::size_t index) const {
    return static_cast<std::size_t>(starts_[index] & ~kWide);
}

std::size_t ItemList::endOf(std::size_t index) const {
    return index + 1 < starts_.size() ? startOf(index + 1) : bytes_.size();
}

ItemList::TextView ItemList::textView(std::size_t index) const {
    const bool wide = (starts_[index] & kWide) != 0;
    const std::size_t start = startOf(index);
    const std::size_t bytes = endOf(index) - start;
    return TextView(bytes_.data() + start, wide ? bytes / sizeof(wchar_t) : bytes, wide);
}

std::intptr_t ItemList::data(std::size_t index) const {
    return data_.empty() ? 0 : data_[index];
}

void ItemList::setData(std::size_t index, std::intptr_t data) {
    if (data_.empty()) {
        if (data == 0) {
            return;
        }
        data_.assign(starts_.size(), 0);
    }
    data_[index] = data;
}

void ItemList::append(std::wstring_view text, std::intptr_t data) {
    insert(size(), text, data);
}

void ItemList::insert(std::size_t index, std::wstring_view text, std::intptr_t data) {
    const bool wide = !fitsOneByte(text);
    const std::string bytes = encode(text, wide);
    const std::size_t at = index < starts_.size() ? startOf(index) : bytes_.size();
    bytes_.insert(at, bytes);
    for (std::size_t i = index; i < starts_.size(); ++i) {
        starts_[i] += bytes.size();  // the wide flag stays where it is
    }
    starts_.insert(starts_.begin() + static_cast<std::ptrdiff_t>(index),
                   static_cast<std::uint64_t>(at) | (wide ? kWide : 0));
    if (!data_.empty()) {
        data_.insert(data_.begin() + static_cast<std::ptrdiff_t>(index), data);
    } else if (data != 0) {
        data_.assign(starts_.size(), 0);
        data_[index] = data;
    }
    changed();
}

void ItemList::erase(std::size_t index) {
    const std::size_t start = startOf(index);
    const std::size_t length = endOf(index) - start;
    bytes_.erase(start, length);
    starts_.erase(starts_.begin() + static_cast<std::ptrdiff_t>(index));
    for (std::size_t i = index; i < starts_.size(); ++i) {
        starts_[i] -= length;
    }
    if (!data_.empty()) {
        data_.erase(data_.begin() + static_cast<std::ptrdiff_t>(index));
    }
    changed();
}

void ItemList::clear() {
    // The memory goes too: a list of a million units emptied for one of ten.
    std::string().swap(bytes_);
    std::vector<std::uint64_t>().swap(starts_);
    std::vector<std::intptr_t>().swap(data_);
    changed();
}

void ItemList::reorder(const std::vector<std::size_t>& order) {
    std::string bytes;
    bytes.reserve(bytes_.size());
    std::vector<std::uint64_t> starts;
    starts.reserve(order.size());
    std::vector<std::intptr_t> data;
    data.reserve(data_.size());
    for (const std::size_t from : order) {
        const std::size_t start = startOf(from);
        starts.push_back(static_cast<std::uint64_t>(bytes.size()) | (starts_[from] & kWide));
        bytes.append(bytes_, start, endOf(from) - start);
        if (!data_.empty()) {
            data.push_back(data_[from]);
        }
    }
    bytes_ = std::move(bytes);
    starts_ = std::move(starts);
    data_ = std::move(data);
    changed();
}

void ItemList::changed() {
    revision_ = ++lastRevision;
}

}  // namespace tallimer::platform
