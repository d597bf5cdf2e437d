#include "app/tool/WholeFile.h"

#include <sstream>

#include "history/ExportFile.h"
#include "history/ReplaceFile.h"
#include "history/StoredHistory.h"

namespace kelvask {

bool WriteWholeFile(const std::string& path, const std::function<void(std::ostream&)>& write, std::string& error) {
  std::ostringstream text;
  write(text);
  // The same guarantees as an export: replaced whole or not at all, through links, and never
  // over the stored history's own database or journal.
  const HistoryLocation location = FindHistoryLocation();
  const auto own = location.Path.empty() ? std::vector<std::string>{} : HistoryFiles(location.Path);
  error = ReplaceFile(path, text.str(), own);
  return error.empty();
}

}  // namespace kelvask
