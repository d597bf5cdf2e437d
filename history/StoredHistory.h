#pragma once
// The history kept between runs: an SQLite database holding `Archive`, created from the
// built-in draws on first use; `Ring`, `RingPos` and `RingWraps` follow from the archive, so a
// restart comes back with the same `Recent`. A damaged or foreign file is never modified; the
// program then runs on the built-in draws and refuses commits with the reason.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "history/HistoryStore.h"

namespace kelvask {

struct StoredHistory {
  std::unique_ptr<HistoryStore> Store;  // always set
  std::string Path;                     // the database file
  std::string Problem;                  // why the file could not be used; empty when it is in use
  std::string Advice;                   // what the user can do about the Problem
  bool ReadOnly = false;                // the file is in use but cannot be written

  // One line for people: in use, read-only, or why not.
  [[nodiscard]] std::string StatusText() const;

  // A history opened on first use knows how its opening went only once it has run: this
  // runs it (unless something used the store first) and fills in Problem, Advice and ReadOnly.
  void FinishOpening();
  // Where such an opening leaves its outcome until FinishOpening takes it in.
  std::shared_ptr<StoredHistory> Opened;
};

// How the history is opened.
struct HistoryOptions {
  // How long a read or a commit waits for another program that holds the file locked before
  // it is refused as "in use". The desktop program waits briefly, since it waits in the one
  // thread that also paints; the command-line helper can afford to wait longer.
  std::chrono::milliseconds LockWait{5000};
};

// `lockWait`, unless KELVASK_LOCK_WAIT_MS gives another wait in milliseconds (0 to 60000);
// `warning` says why a value that is set was not taken.
[[nodiscard]] HistoryOptions HistoryOptionsFromEnvironment(std::chrono::milliseconds lockWait, std::string& warning);

// Where the history lives: $XDG_DATA_HOME/kelvask/history.sqlite, or
// ~/.local/share/kelvask/history.sqlite. A relative XDG_DATA_HOME or HOME, or no home at all,
// gives no path but a Problem that names the variable to set: the history is never made
// relative to the current folder.
struct HistoryLocation {
  std::string Path;
  std::string Problem;
};
[[nodiscard]] HistoryLocation FindHistoryLocation();

// Opens (or creates, folder mode 0700) the database at `path`.
[[nodiscard]] StoredHistory OpenStoredHistory(const std::string& path, const HistoryOptions& options = {});
// Opens the database at FindHistoryLocation(), or gives the built-in draws refusing every
// commit when there is no place for it.
[[nodiscard]] StoredHistory OpenDefaultHistory(const HistoryOptions& options = {});
// The same, except that the file is opened, checked and read only when the store is first
// used or StoredHistory::FinishOpening is called: until then nothing of it is touched, so a
// window that shows nothing of the history can be built and painted first. The opening is
// exactly OpenStoredHistory's, with the same checks, refusals and messages. A history with no
// place at all says so at once.
[[nodiscard]] StoredHistory OpenDefaultHistoryOnFirstUse(const HistoryOptions& options = {});
[[nodiscard]] StoredHistory OpenStoredHistoryOnFirstUse(const std::string& path, const HistoryOptions& options = {});

// What the full check of a history database found. Opening checks the header, the size and
// every draw; this also runs SQLite's integrity check over every page of the file.
struct HistoryCheck {
  bool Ok = false;                     // the file is a sound Kelvask history
  std::vector<std::string> Findings;   // one line for each thing checked, with what was found
};
// Reads the database at `path` without changing it.
[[nodiscard]] HistoryCheck CheckStoredHistory(const std::string& path);

// One stored draw as another program would read it.
struct StoredDraw {
  std::string Problem;  // why it could not be read; empty when it was
  bool Found = false;   // the row of that draw exists
  DrawRecord Numbers;
  int LastDraw = -1;    // the highest draw index stored
};

// Reads single draws of a history database through a read-only connection of its own, kept
// open between reads, so that a checker sees what another program would see after each commit.
class StoredDrawReader {
 public:
  explicit StoredDrawReader(std::string path);
  ~StoredDrawReader();
  StoredDrawReader(const StoredDrawReader&) = delete;
  StoredDrawReader& operator=(const StoredDrawReader&) = delete;
  [[nodiscard]] StoredDraw Read(int draw);

 private:
  struct Connection;
  std::string path_;
  std::unique_ptr<Connection> connection_;
};

// The whole history of a database as the next start would read it.
struct StoredRead {
  std::string Problem;  // why a start would not use the file, after the path; empty when it would
  DrawHistory History;
};

// Reads the whole history of a database again and again, for a checker that compares it with
// memory now and then: each read makes the checks of OpenStoredHistory on an existing file
// (the header at the path, the file's size, its layout and rules, the journal's tree, every
// draw) with the schema read from the file anew, as a fresh start reads it. The connection is
// kept between reads, and opened again when the path leads to another file; it writes nothing,
// so unlike a second opening of the history it leaves the rollback journal beside the file as
// the program that uses the file keeps it.
class StoredHistoryReader {
 public:
  explicit StoredHistoryReader(std::string path);
  ~StoredHistoryReader();
  StoredHistoryReader(const StoredHistoryReader&) = delete;
  StoredHistoryReader& operator=(const StoredHistoryReader&) = delete;
  [[nodiscard]] StoredRead Read();

 private:
  struct Connection;
  std::string path_;
  std::unique_ptr<Connection> connection_;
};

}  // namespace kelvask
