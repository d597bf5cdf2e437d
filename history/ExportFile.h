#pragma once
// Writes the history's CSV export to a file the user chose (kelvask-tool export and the
// desktop's "Export Results…"), replaced whole or not at all as ReplaceFile does it.

#include <string>
#include <vector>

#include "history/DrawRecord.h"

namespace kelvask {

// The reason the export could not be written, or "" when the file holds it. `protectedFiles`
// (the history's own database and its journal) are refused as targets.
[[nodiscard]] std::string WriteExportFile(const std::vector<DrawRecord>& archive, const std::string& path,
                                          const std::vector<std::string>& protectedFiles = {});
// The files an export must never replace: the database at `database` and its journal.
[[nodiscard]] std::vector<std::string> HistoryFiles(const std::string& database);

}  // namespace kelvask
