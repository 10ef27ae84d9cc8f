#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tallimer::platform {

// The items of a list control (drop-down, list box, tabs): texts with item data. Packed, as a
// currency or custom file can put a million units into a picker: the texts share one buffer,
// one byte a character when every character of the item is below 256 (unit and currency names
// almost always are) and four otherwise; item data takes room only once an item has some.
class ItemList {
  public:
    // One item's characters, valid until the list changes.
    class TextView {
      public:
        std::size_t size() const { return size_; }
        bool empty() const { return size_ == 0; }
        wchar_t operator[](std::size_t i) const;
        std::wstring str() const;

      private:
        friend class ItemList;
        TextView(const char* bytes, std::size_t size, bool wide)
            : bytes_(bytes), size_(size), wide_(wide) {}
        const char* bytes_;
        std::size_t size_;
        bool wide_;
    };

    std::size_t size() const { return starts_.size(); }
    bool empty() const { return starts_.empty(); }
    TextView textView(std::size_t index) const;
    std::wstring text(std::size_t index) const { return textView(index).str(); }
    std::intptr_t data(std::size_t index) const;
    void setData(std::size_t index, std::intptr_t data);

    void append(std::wstring_view text, std::intptr_t data = 0);
    // index at most size().
    void insert(std::size_t index, std::wstring_view text, std::intptr_t data = 0);
    void erase(std::size_t index);
    void clear();
    // Puts the items in a new order: item k becomes the old item order[k] (a permutation).
    void reorder(const std::vector<std::size_t>& order);

    // Changes with every change of the texts (item data is not shown), and no two contents of
    // any list share one, so a view knows whether what it shows is still current without
    // comparing every text.
    std::uint64_t revision() const { return revision_; }

  private:
    static constexpr std::uint64_t kWide = std::uint64_t{1} << 63;
    std::size_t startOf(std::size_t index) const;
    std::size_t endOf(std::size_t index) const;
    void changed();

    std::string bytes_;
    std::vector<std::uint64_t> starts_;  // byte offset of each item, with kWide for wide ones
    std::vector<std::intptr_t> data_;    // empty while every item's data is 0
    std::uint64_t revision_ = 0;
};

}  // namespace tallimer::platform
