#pragma once

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "storage/file_result.h"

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
// ("hex:" and the like, continued over lines ending in "\") are kept verbatim.
//
// The file is shared with other programs and with the user's editor, so a rewrite changes only
// the lines of the values that were set to something new: every other line (comments, lines we
// do not understand, "[-key]" deletions, other programs' values in any encoding) is written
// back byte for byte, and new values go after the last line of their key.
struct RegistryValue {
    enum class Kind { Number, Text, Verbatim };
    std::wstring name;  // empty for the key's default value, written "@"
    Kind kind = Kind::Text;
    std::uint32_t number = 0;
    std::wstring text;  // Text: the string; Verbatim: everything after "=" as found
    // Where the value stands in the file read: its first line and how many lines it spans
    // (-1 and 0 for a value that is not in the file); changed once set to something new.
    int firstLine = -1;
    int lineCount = 0;
    bool changed = false;
};

struct RegistryKey {
    std::wstring path;  // e.g. HKEY_LOCAL_MACHINE\Software\Quenby\TLM
    std::vector<RegistryValue> values;
    // The key's first header line in the file read, and the last line of its last section
    // (-1 for a key that is not in the file).
    int headerLine = -1;
    int lastLine = -1;
};

// A registry file bigger than this is not ours: it is never read, so it is never written.
inline constexpr std::uint64_t kMaxRegistryBytes = 16ull * 1024 * 1024;

class RegistryFile {
  public:
    // Reads the file: success when it was read and understood (a file of blank lines counts as
    // an empty registry). Otherwise the registry is empty and the code says why: ENOENT when
    // there is no file yet, kResultRefused for a readable file that is not a REGEDIT4 file
    // (comments alone are someone's notes, not an empty registry; it is never overwritten), or
    // the error of a file that cannot be read (permissions, a folder, too big).
    FileResult load(const std::filesystem::path& path);
    // Parses file bytes (as load does after reading); the result names no file.
    FileResult parse(std::string_view bytes);
    // The file text for the current contents.
    std::string serialize() const;
    // Rewrites path atomically, creating its folder when needed; EFBIG (nothing written) when
    // the text would be larger than kMaxRegistryBytes, so a save never leaves a file that the
    // next start refuses to read.
    FileResult save(const std::filesystem::path& path) const;

    // What the last load or parse found.
    const FileResult& loadResult() const { return loadResult_; }
    // Whether saving over the file that was loaded is safe (it was ours or did not exist).
    bool writable() const { return loadResult_.ok() || loadResult_.code == ENOENT; }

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

    void reset();
    // The lines of keys and values added since the file was read, each ending in lineEnd.
    static std::wstring valueLine(const RegistryValue& value);

    // The file as read, one entry a line with its line end, bytes untouched.
    std::vector<std::string> lines_;
    int headerLine_ = -1;
    // Case-folded lookups, so files with many keys or values still load in linear time.
    std::vector<RegistryKey> keys_;
    std::unordered_map<std::wstring, std::size_t> keyIndex_;
    std::unordered_map<std::wstring, std::size_t> valueIndex_;  // key index + "|" + name
    FileResult loadResult_ = FileResult::failure(ENOENT, {});
};

// Case-insensitive comparison the registry uses for key paths and value names (ASCII letters).
bool registryNamesEqual(std::wstring_view a, std::wstring_view b);

}  // namespace tallimer
