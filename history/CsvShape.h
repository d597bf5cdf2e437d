#pragma once
// What a results file looks like: its delimiter, whether the first line is a header, which
// column holds the date (or our own draw index) and which the five numbers, and the forms of
// the date and of the numbers. Found from the header and the first data line, or from the
// column names the user gives with --columns.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "history/CsvTokens.h"
#include "history/DateForms.h"

namespace kelvask {

enum class ColumnRole { Ignored = 0, Draw = 1, Date = 2, Number = 3, Numbers = 4 };
enum class NumbersForm { Fields = 1, Blanks = 2, Dashes = 3 };

// The shapes a file may have, as a refusal tells them.
inline constexpr const char* kExpectedShape =
    "a date (1997-02-17, 02/17/1997 or Monday February 17, 1997) and the five numbers, as five fields or as "
    "one field (\"08-15-16-23-25\" or \"8 15 16 23 25\"), separated by commas, semicolons or tabs, with or "
    "without a header line; or this program's export (draw,date,n1,n2,n3,n4,n5)";

struct CsvShape {
  char Delimiter = ',';
  bool Header = false;
  std::vector<ColumnRole> Roles;   // one per column of the first line
  std::vector<std::string> Names;  // the header's names, when there is a header
  int DrawColumn = -1, DateColumn = -1, NumbersColumn = -1;
  std::array<int, 5> NumberColumns{-1, -1, -1, -1, -1};
  DateForm Dates = DateForm::Iso;
  NumbersForm Numbers = NumbersForm::Fields;

  // "read 3 columns: date (MM/DD/YYYY), numbers (one field, dashes), ignored (Jackpot)".
  [[nodiscard]] std::string Understood() const;
};

struct ShapeFinding {
  CsvShape Shape;
  std::string Problem;  // why the shape is not known; empty when it is
  int ProblemLine = 1;  // 0 when the problem is the --columns list
};

// The shape of the file from its non-empty lines (at least one); `columns` is the user's
// --columns list, empty for detection.
[[nodiscard]] ShapeFinding FindCsvShape(const std::vector<CsvLine>& lines, std::string_view columns);

// Why a line split at commas holds a long date cut in two at its own comma ("Monday February
// 17" and "1997"), or "".
[[nodiscard]] std::string LongDateCutAtComma(const CsvFields& fields, char delimiter);

// A number 1..35 in decimal, leading zeros allowed; -1 otherwise. Here, since an import reads
// five of them on every row.
[[nodiscard]] inline int BallNumber(std::string_view field) {
  if (field.empty() || field.size() > 3) return -1;
  int value = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value >= 1 && value <= 35 ? value : -1;
}
// Splits one field holding the five numbers at blanks or dashes; false unless there are five.
[[nodiscard]] bool SplitNumberSet(std::string_view field, std::array<std::string_view, 5>& parts);

}  // namespace kelvask
