// FIXME: the database is not written yet; the history lives in memory for one run.
#include "history/StoredHistory.h"

#include <cstdlib>

namespace kelvask {

std::string DefaultHistoryPath() {
  const char* data = std::getenv("XDG_DATA_HOME");
  std::string base = data && *data ? data : std::string(std::getenv("HOME") ? std::getenv("HOME") : ".") + "/.local/share";
  return base + "/kelvask/history.sqlite";
}

StoredHistory OpenStoredHistory(const std::string& path) {
  StoredHistory stored;
  stored.Store = std::make_unique<HistoryStore>(DrawHistory::Builtin());
  stored.Path = path;
  stored.Problem = "the stored history is not available yet";
  return stored;
}

}  // namespace kelvask
