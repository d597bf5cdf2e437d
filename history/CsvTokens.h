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

// Splits one line into fields, blanks around unquoted fields trimmed; the reason the line is
// not well-formed CSV (or has more than kCsvFieldLimit fields), or "".
[[nodiscard]] std::string SplitCsvFields(std::string_view line, char delimiter, std::vector<std::string>& fields);

// A field as a message quotes it: at most `most` characters, anything unprintable as '?'.
[[nodiscard]] std::string Shown(std::string_view field, std::size_t most = 20);

}  // namespace kelvask
