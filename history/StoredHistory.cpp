#include "history/StoredHistory.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "history/PrivateFolder.h"

namespace kelvask {

std::string DefaultHistoryPath() {
  std::filesystem::path base;
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
    base = data;  // a relative XDG_DATA_HOME is ignored, as the convention says
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::filesystem::path(home) / ".local" / "share";
  } else if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) {
    base = std::filesystem::path(user->pw_dir) / ".local" / "share";
  } else {
    base = std::filesystem::path(".local") / "share";
  }
  return (base / "kelvask" / "history.sqlite").string();
}

std::string CreatePrivateFolder(const std::string& folder) {
  std::filesystem::path partial;
  for (const auto& part : std::filesystem::path(folder)) {
    partial /= part;
    struct stat info {};
    if (stat(partial.c_str(), &info) == 0) {
      if (!S_ISDIR(info.st_mode)) return partial.string() + " exists and is not a folder";
      continue;
    }
    if (errno != ENOENT) return "cannot reach " + partial.string() + ": " + std::strerror(errno);
    if (mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST)
      return "cannot create the folder " + partial.string() + ": " + std::strerror(errno);
  }
  return {};
}

std::string StoredHistory::StatusText() const {
  if (!Problem.empty()) return "not in use: " + Problem;
  if (ReadOnly) return "in use, read-only (draws cannot be saved)";
  return "in use";
}

}  // namespace kelvask
