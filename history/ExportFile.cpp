/*
 * Hands the archive's CSV text to ReplaceFile and names the files that make up a history database.
 */
#include "history/ExportFile.h"

#include "history/DrawCsv.h"
#include "history/ReplaceFile.h"

namespace kelvask {

std::string WriteExportFile(const std::vector<DrawRecord>& archive, const std::string& path,
                            const std::vector<std::string>& protectedFiles) {
  return ReplaceFile(path, DrawCsvText(archive), protectedFiles);
}

std::vector<std::string> HistoryFiles(const std::string& database) {
  // An empty path would otherwise yield the bare name "-journal".
  if (database.empty()) return {};
  return {database, database + "-journal"};
}

}  // namespace kelvask
