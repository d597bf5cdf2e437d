#include "history/ExportFile.h"

#include <sstream>

#include "history/DrawCsv.h"
#include "history/ReplaceFile.h"

namespace kelvask {

std::string WriteExportFile(const std::vector<DrawRecord>& archive, const std::string& path,
                            const std::vector<std::string>& protectedFiles) {
  std::ostringstream text;
  WriteDrawCsv(archive, text);
  return ReplaceFile(path, text.str(), protectedFiles);
}

std::vector<std::string> HistoryFiles(const std::string& database) {
  if (database.empty()) return {};
  return {database, database + "-journal"};
}

}  // namespace kelvask
