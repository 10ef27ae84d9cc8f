#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tallimer {

// The dial-up entries a user may choose as the update's connection.
class Phonebook {
  public:
    virtual ~Phonebook() = default;
    virtual std::vector<std::wstring> entryNames() = 0;
};

// NetworkManager's dial-up profiles (see isDialUpConnectionType); none when nmcli is missing
// or fails.
class NmcliPhonebook final : public Phonebook {
  public:
    std::vector<std::wstring> entryNames() override;
};

// Fixed entries from a file, one name a line (blank lines skipped, a trailing CR dropped);
// none when the file cannot be read.
class FilePhonebook final : public Phonebook {
  public:
    explicit FilePhonebook(std::filesystem::path file) : file_(std::move(file)) {}
    std::vector<std::wstring> entryNames() override;

  private:
    std::filesystem::path file_;
};

// The phonebook file's entry names from its bytes.
std::vector<std::wstring> parsePhonebookText(std::string_view bytes);

}  // namespace tallimer
