#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>

namespace tallimer {

// Raw storage for PageBuffer. Large blocks are mapped on their own and offered to the kernel
// for huge pages: filling a long list then touches a few large pages instead of thousands of
// small ones, and on virtual machines each page fault is expensive.
struct PageBlock {
    void* data = nullptr;
    std::size_t bytes = 0;
    bool mapped = false;
};

// A block of at least bytes; data is nullptr when no memory could be had.
PageBlock allocatePageBlock(std::size_t bytes);
void freePageBlock(PageBlock& block);

// A growable array of plain values in a PageBlock. Growing fails softly (returns false and
// leaves the contents as they were) instead of throwing.
template <typename T>
class PageBuffer {
    static_assert(std::is_trivially_copyable_v<T>);

  public:
    PageBuffer() = default;
    ~PageBuffer() { release(); }
    // A copy that cannot get memory is empty.
    PageBuffer(const PageBuffer& other) { copyFrom(other); }
    PageBuffer& operator=(const PageBuffer& other) {
        if (this != &other) {
            size_ = 0;
            copyFrom(other);
        }
        return *this;
    }
    PageBuffer(PageBuffer&& other) noexcept { swap(other); }
    PageBuffer& operator=(PageBuffer&& other) noexcept {
        if (this != &other) {
            release();
            swap(other);
        }
        return *this;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T* data() { return static_cast<T*>(block_.data); }
    const T* data() const { return static_cast<const T*>(block_.data); }
    T& operator[](std::size_t index) { return data()[index]; }
    const T& operator[](std::size_t index) const { return data()[index]; }
    T* begin() { return data(); }
    T* end() { return data() + size_; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size_; }

    // Makes room for count more values without moving the existing ones again.
    bool reserveMore(std::size_t count) {
        if (block_.bytes / sizeof(T) - size_ >= count) {
            return true;
        }
        if (count > kMaxSize - size_) {
            return false;
        }
        std::size_t wanted = size_ + count;
        const std::size_t doubled = 2 * (block_.bytes / sizeof(T));
        if (wanted < doubled && doubled <= kMaxSize) {
            wanted = doubled;
        }
        return moveTo(wanted);
    }
    bool push_back(const T& value) {
        if (!reserveMore(1)) {
            return false;
        }
        data()[size_++] = value;
        return true;
    }
    // After writing up to the room reserveMore made: count more values are in use.
    void grow(std::size_t count) { size_ += count; }
    void truncate(std::size_t size) {
        if (size < size_) {
            size_ = size;
        }
    }
    void erase(std::size_t index) {
        std::memmove(data() + index, data() + index + 1, (size_ - index - 1) * sizeof(T));
        --size_;
    }
    // Empties the buffer and gives its memory back.
    void release() {
        freePageBlock(block_);
        size_ = 0;
    }

  private:
    static constexpr std::size_t kMaxSize = static_cast<std::size_t>(-1) / 2 / sizeof(T);

    bool moveTo(std::size_t capacity) {
        PageBlock bigger = allocatePageBlock(capacity * sizeof(T));
        if (bigger.data == nullptr) {
            return false;
        }
        if (size_ > 0) {
            std::memcpy(bigger.data, block_.data, size_ * sizeof(T));
        }
        freePageBlock(block_);
        block_ = bigger;
        return true;
    }
    void copyFrom(const PageBuffer& other) {
        if (other.size_ > 0 && reserveMore(other.size_)) {
            std::memcpy(data(), other.data(), other.size_ * sizeof(T));
            size_ = other.size_;
        }
    }
    void swap(PageBuffer& other) noexcept {
        const PageBlock block = block_;
        block_ = other.block_;
        other.block_ = block;
        const std::size_t size = size_;
        size_ = other.size_;
        other.size_ = size;
    }

    PageBlock block_;
    std::size_t size_ = 0;
};

}  // namespace tallimer
