#pragma once
// A small strict CSV tokenizer for results files: lines split at LF (a CR before the LF, or
// ending the last line, is dropped), fields split at one delimiter, RFC 4180 quoting
// ("a ""b""" is a "b"). A quoted field may not run past its line: results files never need
// that, and a stray quote then names its own line instead of swallowing the rest of the file.

#include <string>
#include <string_view>
#include <vector>

namespace kelvask {

struct CsvLine {
  int Number = 0;          // 1-based line number in the file
  std::string_view Text;   // without its line end
  bool Terminated = true;  // false for a last line without a line end
};

struct CsvLines {
  std::vector<CsvLine> Lines;
  int LoneCrLine = 0;   // first line holding a CR that no LF follows; 0 when none
  bool CrOnly = false;  // the file has CRs but no LF at all: old Mac line ends
};

// Splits the text into lines; a byte-order mark at the start is skipped.
[[nodiscard]] CsvLines SplitCsvLines(std::string_view text);

// Delimiters outside quotes in one line.
[[nodiscard]] int CountDelimiters(std::string_view line, char delimiter);

// The most fields a line is split into: a results file has a handful, and a line of millions
// of empty fields would take far more memory than its bytes.
inline constexpr std::size_t kCsvFieldLimit = 1000;

// The fields of one line. Each is a view of the line itself, or, for a quoted field with a
// doubled quote in it, of its text with the quotes undone, kept here: the views stay valid
// while the line does and until the next split into the same fields. Splitting every line
// of a file into the same fields then takes no allocation per field.
class CsvFields {
 public:
  CsvFields() = default;
  // The views may point into the kept text, which a copy or move would leave behind.
  CsvFields(const CsvFields&) = delete;
  CsvFields& operator=(const CsvFields&) = delete;

  [[nodiscard]] std::size_t size() const { return fields_.size(); }
  [[nodiscard]] std::string_view operator[](std::size_t i) const { return fields_[i]; }
  [[nodiscard]] auto begin() const { return fields_.begin(); }
  [[nodiscard]] auto end() const { return fields_.end(); }
  // Copies, for what outlives the line.
  [[nodiscard]] std::vector<std::string> Strings() const { return {fields_.begin(), fields_.end()}; }

 private:
  friend std::string SplitCsvFields(std::string_view line, char delimiter, CsvFields& fields);
  std::vector<std::string_view> fields_;
  std::string unquoted_;  // reserved to the line's length before the first field goes in, so it never moves
};

// Splits one line into fields, blanks around unquoted fields trimmed; the reason the line is
// not well-formed CSV (or has more than kCsvFieldLimit fields), or "".
[[nodiscard]] std::string SplitCsvFields(std::string_view line, char delimiter, CsvFields& fields);

// A field as a message quotes it: at most `most` characters, anything unprintable as '?'.
[[nodiscard]] std::string Shown(std::string_view field, std::size_t most = 20);

}  // namespace kelvask
