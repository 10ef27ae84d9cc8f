/*
 * Keeps a list's texts and a parallel vector of item data in step: the vector is either empty,
 * when all data is 0, or as long as the texts. Insertions, removals and reorderings change the
 * texts first, then the data if there is any, and end by taking a fresh revision. setData leaves
 * the revision alone.
 */
#include "platform/item_list.h"

#include <atomic>

namespace tallimer::platform {
namespace {

std::atomic<std::uint64_t> lastRevision{0};

}  // namespace

std::intptr_t ItemList::data(std::size_t index) const {
    return data_.empty() ? 0 : data_[index];
}

void ItemList::setData(std::size_t index, std::intptr_t data) {
    if (data_.empty()) {
        if (data == 0) {
            return;
        }
        // The first nonzero value makes room for every item: with three items, setData(1, 7) gives
        // {0, 7, 0}.
        data_.assign(texts_.size(), 0);
    }
    data_[index] = data;
}

bool ItemList::append(std::wstring_view text, std::intptr_t data) {
    return insert(size(), text, data);
}

bool ItemList::insert(std::size_t index, std::wstring_view text, std::intptr_t data) {
    if (!texts_.insert(index, text)) {
        return false;
    }
    if (!data_.empty()) {
        data_.insert(data_.begin() + static_cast<std::ptrdiff_t>(index), data);
    } else if (data != 0) {
        // texts_ already holds the new item, so index is in range even for an append.
        data_.assign(texts_.size(), 0);
        data_[index] = data;
    }
    changed();
    return true;
}

void ItemList::erase(std::size_t index) {
    texts_.erase(index);
    if (!data_.empty()) {
        data_.erase(data_.begin() + static_cast<std::ptrdiff_t>(index));
    }
    changed();
}

void ItemList::clear() {
    // The memory goes too: a list of a million units emptied for one of ten.
    texts_.clear();
    std::vector<std::intptr_t>().swap(data_);
    changed();
}

void ItemList::reorder(const std::vector<std::size_t>& order) {
    texts_.reorder(order);
    if (!data_.empty()) {
        std::vector<std::intptr_t> data;
        data.reserve(order.size());
        for (const std::size_t from : order) {
            data.push_back(data_[from]);
        }
        data_ = std::move(data);
    }
    changed();
}

void ItemList::changed() {
    revision_ = ++lastRevision;
}

}  // namespace tallimer::platform
