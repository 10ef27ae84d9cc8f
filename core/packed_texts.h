#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tallimer {

// A list of texts in one buffer, for the lists a data file can make a million entries long
// (unit pickers, the custom table): one byte a character when every character of the text
// is below 256, as unit names almost always are, and four otherwise. Beside the bytes, each
// text costs one 4-byte offset, so a list holds at most kMaxBytes of text.
class PackedTexts {
  public:
    // One text's characters, valid until the list changes.
    class View {
      public:
        std::size_t size() const { return size_; }
        bool empty() const { return size_ == 0; }
        wchar_t operator[](std::size_t i) const;
        // The text, or its first maxChars characters.
        std::wstring str(std::size_t maxChars = std::wstring::npos) const;

      private:
        friend class PackedTexts;
        View(const char* bytes, std::size_t size, bool wide)
            : bytes_(bytes), size_(size), wide_(wide) {}
        const char* bytes_;
        std::size_t size_;
        bool wide_;
    };

    static constexpr std::size_t kMaxBytes = (std::size_t{1} << 31) - 1;

    std::size_t size() const { return starts_.size(); }
    bool empty() const { return starts_.empty(); }
    View at(std::size_t index) const;

    // False, and nothing added, when the list has no room for the text.
    bool append(std::wstring_view text) { return insert(size(), text); }
    // Adds the texts at the end, all or none (false when they do not fit).
    bool append(std::span<const std::wstring_view> texts);
    // index at most size(). Moves every later text: appending is the cheap way to build a list.
    bool insert(std::size_t index, std::wstring_view text);
    // Removes count texts from index on.
    void erase(std::size_t index, std::size_t count = 1);
    // Replaces texts.size() texts from first on, all or none (false when they do not fit).
    bool replace(std::size_t first, std::span<const std::wstring_view> texts);
    // Empties the list and gives its memory back.
    void clear();
    // Puts the texts in a new order: text k becomes the old text order[k] (a permutation).
    void reorder(const std::vector<std::size_t>& order);

  private:
    static constexpr std::uint32_t kWide = std::uint32_t{1} << 31;
    std::size_t startOf(std::size_t index) const;
    std::size_t endOf(std::size_t index) const;

    std::string bytes_;
    std::vector<std::uint32_t> starts_;  // byte offset of each text, with kWide for wide ones
};

}  // namespace tallimer
