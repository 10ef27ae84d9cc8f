#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/packed_texts.h"

namespace tallimer::platform {

// The items of a list control (drop-down, list box, tabs): texts with item data. Packed, as a
// currency or custom file can put a million units into a picker: the texts share one buffer
// (`PackedTexts`), and item data takes room only once an item has some.
class ItemList {
  public:
    // One item's characters, valid until the list changes.
    using TextView = PackedTexts::View;

    std::size_t size() const { return texts_.size(); }
    bool empty() const { return texts_.empty(); }
    TextView textView(std::size_t index) const { return texts_.at(index); }
    std::wstring text(std::size_t index) const { return textView(index).str(); }
    std::intptr_t data(std::size_t index) const;
    void setData(std::size_t index, std::intptr_t data);

    // False, and nothing added, when the list has no room for the text (PackedTexts::kMaxBytes).
    bool append(std::wstring_view text, std::intptr_t data = 0);
    // index at most size().
    bool insert(std::size_t index, std::wstring_view text, std::intptr_t data = 0);
    void erase(std::size_t index);
    void clear();
    // Puts the items in a new order: item k becomes the old item order[k] (a permutation).
    void reorder(const std::vector<std::size_t>& order);

    // Changes with every change of the texts (item data is not shown), and no two contents of
    // any list share one, so a view knows whether what it shows is still current without
    // comparing every text.
    std::uint64_t revision() const { return revision_; }

  private:
    void changed();

    PackedTexts texts_;
    std::vector<std::intptr_t> data_;  // empty while every item's data is 0
    std::uint64_t revision_ = 0;
};

}  // namespace tallimer::platform
