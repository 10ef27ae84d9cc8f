#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tallimer {

// Our stand-in for the system registry: one REGEDIT4 text file, UTF-8.
//
//   REGEDIT4
//
//   [HKEY_LOCAL_MACHINE\Software\Quenby\TLM]
//   "Precision"=dword:00000005
//   "LastConv"="12,5"
//
// Numbers are "dword:" and eight hex digits (two's complement for negatives); texts are quoted
// with \\ and \" escaped. Key paths and value names compare without regard to (ASCII) case.
// Blank lines, ";" comments and lines not understood are skipped. Values of other types
// ("hex:" and the like, continued over lines ending in "\") are kept verbatim, so a rewrite
// loses nothing that another program put there.
struct RegistryValue {
    enum class Kind { Number, Text, Verbatim };
    std::wstring name;  // empty for the key's default value, written "@"
    Kind kind = Kind::Text;
    std::uint32_t number = 0;
    std::wstring text;  // Text: the string; Verbatim: everything after "=" as found
};

struct RegistryKey {
    std::wstring path;  // e.g. HKEY_LOCAL_MACHINE\Software\Quenby\TLM
    std::vector<RegistryValue> values;
};

enum class RegistryFileState {
    Loaded,       // read and understood (an empty file counts as an empty registry)
    Missing,      // no file yet: an empty registry
    Unreadable,   // exists but cannot be read (permissions, a folder, a read error, too big)
    NotRegistry,  // readable but not a REGEDIT4 file; it is never overwritten
};

class RegistryFile {
  public:
    RegistryFileState load(const std::filesystem::path& path);
    // Parses file bytes (as load does after reading).
    RegistryFileState parse(std::string_view bytes);
    // The file text for the current contents.
    std::string serialize() const;
    // Rewrites path atomically, creating its folder when needed: 0 or the system's error code.
    int save(const std::filesystem::path& path) const;

    RegistryFileState state() const { return state_; }
    // Whether saving over the file that was loaded is safe (it was ours or did not exist).
    bool writable() const {
        return state_ == RegistryFileState::Loaded || state_ == RegistryFileState::Missing;
    }

    bool hasKey(std::wstring_view keyPath) const;
    void createKey(std::wstring_view keyPath);

    // A value of the right kind, or nothing (missing, or stored with another type).
    std::optional<std::uint32_t> number(std::wstring_view keyPath, std::wstring_view name) const;
    std::optional<std::wstring> text(std::wstring_view keyPath, std::wstring_view name) const;

    // Sets a value, creating the key if needed; an existing value keeps its place.
    void setNumber(std::wstring_view keyPath, std::wstring_view name, std::uint32_t value);
    void setText(std::wstring_view keyPath, std::wstring_view name, std::wstring_view value);

    const std::vector<RegistryKey>& keys() const { return keys_; }

  private:
    const RegistryKey* findKey(std::wstring_view keyPath) const;
    RegistryKey& keyFor(std::wstring_view keyPath);
    RegistryValue& valueFor(std::wstring_view keyPath, std::wstring_view name);
    const RegistryValue* findValue(std::wstring_view keyPath, std::wstring_view name) const;

    // Case-folded lookups, so files with many keys or values still load in linear time.
    std::vector<RegistryKey> keys_;
    std::unordered_map<std::wstring, std::size_t> keyIndex_;
    std::unordered_map<std::wstring, std::size_t> valueIndex_;  // key index + "|" + name
    RegistryFileState state_ = RegistryFileState::Missing;
};

// Case-insensitive comparison the registry uses for key paths and value names (ASCII letters).
bool registryNamesEqual(std::wstring_view a, std::wstring_view b);

}  // namespace tallimer
