#pragma once
// The draw history as CSV text for people and other programs. Export writes one line per
// draw, "draw,date,n1,n2,n3,n4,n5" with the 0-based draw index and the scheduled date
// YYYY-MM-DD. Import reads that and the shapes official results come in (see CsvShape.h),
// takes each row's draw from its date through the draw calendar, and checks the whole file
// against the stored history before anything is changed.

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "history/DrawHistory.h"
#include "history/DrawLines.h"

namespace kelvask {

inline constexpr const char* kCsvHeader = "draw,date,n1,n2,n3,n4,n5";
inline constexpr const char* kCsvHeaderWithoutDate = "draw,n1,n2,n3,n4,n5";

// The scheduled date of draw n as YYYY-MM-DD.
[[nodiscard]] std::string IsoDateOfDraw(int n);

// The header and every draw of the archive, as the file holds them.
[[nodiscard]] std::string DrawCsvText(const std::vector<DrawRecord>& archive);
// Appends the line of draw `draw` as DrawCsvText writes it, its line end included.
void AppendDrawCsvLine(std::string& text, int draw, const DrawRecord& record);
// Writes DrawCsvText(archive).
void WriteDrawCsv(const std::vector<DrawRecord>& archive, std::ostream& out);

// The most lines an import reads: each line read takes room for its place and any refusal,
// so a file within the size limit may not hold millions. A whole calendar takes 14,282.
inline constexpr std::size_t kImportLineLimit = 100'000;

struct ImportOptions {
  bool Replace = false;  // rows may correct stored draws
  std::string Columns;   // the user's --columns list; empty to detect the columns
};

struct DrawCorrection {
  int Draw = 0;
  int Line = 0;
  DrawRecord Old, New;
};

struct ImportPlan {
  std::string Understood;           // how the file was read, when its shape is known
  std::vector<std::string> Errors;  // "line N: reason" in line order; empty when the file is good
  std::vector<DrawRecord> Archive;  // the archive after the import, when there are no errors
  std::vector<DrawCorrection> Corrections;
  int Added = 0, Corrected = 0, Unchanged = 0;
  DrawLines Lines;  // the line that gave each draw, for the change journal
};

// Checks every line of `csv` against `current`: rows of stored draws must match them (or,
// with Replace, correct them), new draws must follow the newest one without gaps, the
// numbers of a row are five different values 1..35 (in any order), and rows may come in
// any order. Two rows for one draw must agree.
[[nodiscard]] ImportPlan PlanImport(const std::vector<DrawRecord>& current, std::string_view csv,
                                    const ImportOptions& options = {});

}  // namespace kelvask
