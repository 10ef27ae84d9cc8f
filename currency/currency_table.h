#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "storage/file_stamp.h"

namespace tallimer {

inline constexpr std::string_view kCurrencyFileName = "tlm_curr.txt";

struct CurrencyRow {
    double rate = 0.0;  // US Dollars one unit is worth; above 0 for every row read
    std::wstring name;
};

// The currency file in memory: rows in file order, the first being the baseline (US Dollars).
class CurrencyTable {
  public:
    // More line feeds than this make a file too big to read (reported as out of memory).
    static constexpr int kMaxRowCapacity = 1 << 20;

    CurrencyTable() = default;
    CurrencyTable(const CurrencyTable&) = default;
    CurrencyTable& operator=(const CurrencyTable&) = default;
    CurrencyTable(CurrencyTable&&) noexcept = default;
    CurrencyTable& operator=(CurrencyTable&&) noexcept = default;
    virtual ~CurrencyTable() = default;

    int rowCount() const { return static_cast<int>(rows_.size()); }
    // Row slots of the last read: the number of line feeds in the file (never below rowCount).
    int rowCapacity() const { return rowCapacity_; }
    const std::vector<CurrencyRow>& rows() const { return rows_; }
    // The row, or nullptr when index is outside 0..rowCount-1.
    const CurrencyRow* rowAt(int index) const;
    // The text of the file's UPDATED line; empty when it has none.
    const std::wstring& updatedText() const { return updatedText_; }

    // The version of the file the rows were read from (loadCurrencyFile sets it; clear keeps
    // it). The editor's changes leave it alone: it says what a save would write over.
    const FileStamp& fileStamp() const { return fileStamp_; }
    void setFileStamp(const FileStamp& stamp) { fileStamp_ = stamp; }

    // Frees every row (rowCount 0); updatedText stays.
    void clear();

    // The editor's changes. appendRow makes room as needed; setRate and removeRow return false
    // for an index outside the rows (later rows move down on removal, order kept).
    void appendRow(std::wstring_view name, double rate);
    bool setRate(int index, double rate);
    bool removeRow(int index);

  private:
    friend class CurrencyFileReader;

    int rowCapacity_ = 0;
    std::wstring updatedText_;
    std::vector<CurrencyRow> rows_;
    FileStamp fileStamp_;
};

}  // namespace tallimer
