#pragma once
// The draw history as CSV text for people and other programs: one line per draw,
// "draw,date,n1,n2,n3,n4,n5" with the 0-based draw index and the scheduled date YYYY-MM-DD.
// Import checks a whole file against the stored history before anything is changed.

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "history/DrawHistory.h"

namespace kelvask {

inline constexpr const char* kCsvHeader = "draw,date,n1,n2,n3,n4,n5";
inline constexpr const char* kCsvHeaderWithoutDate = "draw,n1,n2,n3,n4,n5";

// The scheduled date of draw n as YYYY-MM-DD.
[[nodiscard]] std::string IsoDateOfDraw(int n);

// Writes the header and every draw of the archive.
void WriteDrawCsv(const std::vector<DrawRecord>& archive, std::ostream& out);

struct ImportPlan {
  std::vector<std::string> Errors;  // "line N: reason" (the header is line 1); empty when the file is good
  std::vector<DrawRecord> Archive;  // the archive after the import, when there are no errors
  int Added = 0, Corrected = 0, Unchanged = 0;
  std::map<int, int> Lines;  // draw index -> the line that gave it, for the change journal
};

// Checks every line of `csv` against `current`: rows of stored draws must match them (or,
// with `replace`, correct them), new draws must follow the newest one without gaps, the
// numbers of a row are five different values 1..35 (in any order), and a date, when the
// file has that column, must be the scheduled date of its draw.
[[nodiscard]] ImportPlan PlanImport(const std::vector<DrawRecord>& current, std::istream& csv, bool replace);

}  // namespace kelvask
