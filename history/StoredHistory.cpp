/*
 * Finds where the history database lives, opens it at once or on first use, and makes the folder
 * for it. The place comes from the environment, then from the user database; when that gives no
 * absolute path, a store over the built-in draws that refuses commits takes its place. An opening
 * on first use runs inside the store and leaves its outcome in a StoredHistory shared through
 * Opened, from which FinishOpening copies it to the object the caller holds.
 */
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

namespace {

constexpr const char* kFileBelowDataHome = "kelvask/history.sqlite";

// The built-in draws, refusing every commit, when there is no folder for the history.
[[nodiscard]] StoredHistory NoPlaceForHistory(const HistoryLocation& location) {
  StoredHistory stored;
  stored.Problem = location.Problem;
  stored.Store = std::make_unique<HistoryStore>(
      DrawHistory::Builtin(), nullptr,
      "draws cannot be saved: " + location.Problem + ". Kelvask shows the built-in draws.");
  return stored;
}

// The variable is set but names no folder that can hold the history.
[[nodiscard]] std::string NotAbsolute(const char* name, const char* value) {
  return std::string(name) + " is '" + value + "', not an absolute path, so there is no folder for the history; set " +
         name + " to an absolute folder (for example " + name + "=" +
         (std::string(name) == "HOME" ? "/home/you" : "$HOME/.local/share") + ")";
}

}  // namespace

HistoryOptions HistoryOptionsFromEnvironment(std::chrono::milliseconds lockWait, std::string& warning) {
  constexpr long kLongestLockWait = 60000;
  HistoryOptions options;
  options.LockWait = lockWait;
  warning.clear();
  const char* text = std::getenv("KELVASK_LOCK_WAIT_MS");
  if (!text || !*text) return options;
  char* end = nullptr;
  const long wait = std::strtol(text, &end, 10);
  // strtol alone would take leading spaces and a sign, so the first character must be a digit; the
  // end test refuses "500ms". A number too large for long comes back as LONG_MAX and fails the
  // upper limit.
  if (*text >= '0' && *text <= '9' && *end == '\0' && wait <= kLongestLockWait)
    options.LockWait = std::chrono::milliseconds(wait);
  else
    warning = "KELVASK_LOCK_WAIT_MS must be milliseconds from 0 to " + std::to_string(kLongestLockWait) + ", not '" +
              text + "'; waiting " + std::to_string(lockWait.count());
  return options;
}

HistoryLocation FindHistoryLocation() {
  // An empty variable counts as unset and the search goes on, but a relative one ends it with a
  // Problem instead of falling back to HOME.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
    if (*data != '/') return {{}, NotAbsolute("XDG_DATA_HOME", data)};
    return {(std::filesystem::path(data) / kFileBelowDataHome).string(), {}};
  }
  std::filesystem::path home;
  if (const char* variable = std::getenv("HOME"); variable && *variable) {
    if (*variable != '/') return {{}, NotAbsolute("HOME", variable)};
    home = variable;
  } else if (const passwd* user = getpwuid(getuid()); user && user->pw_dir && *user->pw_dir == '/') {
    home = user->pw_dir;
  } else {
    return {{},
            "HOME is not set and user " + std::to_string(getuid()) +
                " has no home folder in the user database, so there is no folder for the history; set HOME "
                "(or XDG_DATA_HOME) to an absolute folder"};
  }
  return {(home / ".local" / "share" / kFileBelowDataHome).string(), {}};
}

StoredHistory OpenDefaultHistory(const HistoryOptions& options) {
  const HistoryLocation location = FindHistoryLocation();
  if (location.Problem.empty()) return OpenStoredHistory(location.Path, options);
  return NoPlaceForHistory(location);
}

StoredHistory OpenDefaultHistoryOnFirstUse(const HistoryOptions& options) {
  const HistoryLocation location = FindHistoryLocation();
  if (location.Problem.empty()) return OpenStoredHistoryOnFirstUse(location.Path, options);
  return NoPlaceForHistory(location);
}

StoredHistory OpenStoredHistoryOnFirstUse(const std::string& path, const HistoryOptions& options) {
  StoredHistory stored;
  stored.Path = path;
  stored.Opened = std::make_shared<StoredHistory>();
  // The callback may run long after this function returned and the StoredHistory was moved, so it
  // owns copies of path and options and a share of the outcome, and refers to nothing local.
  stored.Store = std::make_unique<HistoryStore>([path, options, outcome = stored.Opened] {
    *outcome = OpenStoredHistory(path, options);
    // Moving the store out leaves Opened->Store null; Problem, Advice and ReadOnly stay behind for
    // FinishOpening.
    return std::move(outcome->Store);
  });
  return stored;
}

// The store goes first because its opening fills Opened. If something used the store earlier, the
// opening is not run again, but its outcome is still taken in here.
void StoredHistory::FinishOpening() {
  Store->FinishOpening();
  // Null when the history was opened at once or its outcome was already taken, so a repeated call
  // changes nothing.
  if (!Opened) return;
  Problem = Opened->Problem;
  Advice = Opened->Advice;
  ReadOnly = Opened->ReadOnly;
  Opened.reset();
}

std::string CreatePrivateFolder(const std::string& folder) {
  // The folder there already, as at every start but the first: its parents are folders too.
  if (struct stat info {}; stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return {};
  // Grows from the root, so a parent exists before its child is made: /home/you/data is tried as
  // /, /home, /home/you, /home/you/data.
  std::filesystem::path partial;
  for (const auto& part : std::filesystem::path(folder)) {
    partial /= part;
    struct stat info {};
    if (stat(partial.c_str(), &info) == 0) {
      if (!S_ISDIR(info.st_mode)) return partial.string() + " exists and is not a folder";
      continue;
    }
    if (errno != ENOENT) return "cannot reach " + partial.string() + ": " + std::strerror(errno);
    // EEXIST is accepted because another program may make the same folder between the stat and the
    // mkdir.
    if (mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST)
      return "cannot create the folder " + partial.string() + ": " + std::strerror(errno);
  }
  return {};
}

// Reads only this object's own fields, so for a history opened on first use the answer counts once
// FinishOpening has run.
std::string StoredHistory::StatusText() const {
  // Not "not in use": the reason itself may be that another program has the file in use.
  if (!Problem.empty()) return "cannot be used: " + Problem;
  if (ReadOnly) return "in use, read-only (draws cannot be saved)";
  return "in use";
}

}  // namespace kelvask
