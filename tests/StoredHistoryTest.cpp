/*
 * Checks how a draw history is kept in an SQLite file: creating it, reading it back at the next
 * start, refusing a file that cannot be used, and finding its place from the environment. The
 * fixture's tests prepare what lies at `path`, open it, work on it through the Store, and look at
 * a second open, the raw bytes or the folder to learn what reached the disk. The damage cases
 * alter the bytes of a freshly made database. Cases about missing write rights run in a child
 * process as an ordinary user, because the superuser is not held back by them.
 */
#include "history/StoredHistory.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

#include "tests/FileBytes.h"
#include "tests/HandMadeHistory.h"
#include "tests/TempFolder.h"
#include "tests/HistoryTables.h"

namespace kelvask {
namespace {

namespace fs = std::filesystem;

// Gives the names directly inside the folder, without going deeper. A directory iterator has no
// fixed order, so the names are sorted; otherwise two listings of an unchanged folder could
// compare unequal.
std::vector<std::string> Listing(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

using Tables = HistoryTables;

// A fresh folder for each test; the database lives two folder levels below it, so that
// opening it has to create folders.
class StoredHistoryTest : public TempFolderTest {
 protected:
  StoredHistoryTest() : TempFolderTest("kelvask-stored-") {}
  void SetUp() override {
    TempFolderTest::SetUp();
    path = root / "data" / "kelvask" / "history.sqlite";
  }
  // A valid database holding the built-in draws, returned as bytes.
  Bytes MadeDatabase() {
    { auto first = OpenStoredHistory(path.string()); }
    // The block above has ended, and the opened store with it, before the bytes are read.
    return ReadBytes(path);
  }

  // Set by SetUp below the fresh root. Neither the file nor its two folders exist until a test or
  // an open makes them.
  fs::path path;
};

TEST_F(StoredHistoryTest, FirstStartCreatesThePrivateFolderAndTheBuiltinHistory) {
  const auto stored = OpenStoredHistory(path.string());
  EXPECT_EQ(stored.Problem, "");
  EXPECT_FALSE(stored.ReadOnly);
  EXPECT_EQ(stored.Path, path.string());
  EXPECT_EQ(stored.StatusText(), "in use");
  EXPECT_TRUE(Tables(stored.Store->History()) == Tables(DrawHistory::Builtin()));
  ASSERT_TRUE(fs::is_regular_file(path));
  for (const auto& folder : {root / "data", root / "data" / "kelvask"}) {
    struct stat info {};
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    // The mask drops the file type bits and keeps the nine permission bits, so only full rights
    // for the owner and none for anyone else pass.
    EXPECT_EQ(info.st_mode & 0777, 0700u) << folder;
  }
  // `stored` is still alive here, so this also shows that a finished open leaves no journal file
  // beside the database.
  EXPECT_EQ(Listing(path.parent_path()), std::vector<std::string>{"history.sqlite"});
}

TEST_F(StoredHistoryTest, CommitsComeBackAfterARestart) {
  // A model in memory that is never saved. It gets the same commits as the store, so it tells what
  // the file has to give back.
  DrawHistory expected = DrawHistory::Builtin();
  {
    auto stored = OpenStoredHistory(path.string());
    auto& store = *stored.Store;
    // 200 appends take the newest draw from ring slot 39 past slot 208 into the next pass.
    for (int i = 0; i < 200; ++i) {
      // i % 30 runs from 0 to 29, so the first four numbers go up to 30 31 32 33 at most. They
      // stay below the fixed 35, which keeps every draw ascending and free of repeats.
      const auto draw = MakeDraw(1 + i % 30, 2 + i % 30, 3 + i % 30, 4 + i % 30, 35);
      ASSERT_TRUE(store.CommitDraw(209, draw).Stored) << i;
      ASSERT_TRUE(expected.CommitDraw(209, draw).Stored);
    }
    for (int row : {1, 100, 208}) {
      ASSERT_TRUE(store.CommitDraw(row, MakeDraw(7, 14, 21, 28, 35)).Stored) << row;
      ASSERT_TRUE(expected.CommitDraw(row, MakeDraw(7, 14, 21, 28, 35)).Stored);
    }
    // The 455 built-in draws are 2 * 208 + 39; with 200 more, 655 = 3 * 208 + 31, which makes
    // three full passes. The three commits to rows 1, 100 and 208 replace draws and leave the
    // total as it is.
    ASSERT_EQ(store.History().RingWraps(), 3);
    ASSERT_TRUE(Tables(store.History()) == Tables(expected));
  }
  const auto reopened = OpenStoredHistory(path.string());
  EXPECT_EQ(reopened.Problem, "");
  EXPECT_TRUE(Tables(reopened.Store->History()) == Tables(expected));
}

TEST_F(StoredHistoryTest, ReplaceArchiveGrowsAndShrinksTheStoredHistory) {
  auto longer = DrawHistory::Builtin().Archive();
  // The last number runs from 5 to 35, so each draw stays ascending. The archive grows from 455 to
  // 755 draws.
  for (int i = 0; i < 300; ++i) longer.push_back(MakeDraw(1, 2, 3, 4, 5 + i % 31));
  // An old draw is set as well, so that saving only the added tail would not be enough.
  longer[10] = MakeDraw(1, 2, 3, 4, 5);
  {
    auto stored = OpenStoredHistory(path.string());
    ASSERT_TRUE(stored.Store->ReplaceArchive(longer, ChangeNote(ChangeKind::Import)).Stored);
  }
  {
    auto stored = OpenStoredHistory(path.string());
    EXPECT_EQ(stored.Store->History().Archive(), longer);
    // Going back from 755 to 455 draws, the file has to lose the 300 rows at the end; any left
    // behind would show up in the next open.
    ASSERT_TRUE(stored.Store->ReplaceArchive(DrawHistory::Builtin().Archive(), ChangeNote(ChangeKind::Reset)).Stored);
  }
  const auto reset = OpenStoredHistory(path.string());
  EXPECT_TRUE(Tables(reset.Store->History()) == Tables(DrawHistory::Builtin()));
}

// Two programs on one file: the second may not write over what the first saved.
TEST_F(StoredHistoryTest, AChangeByAnotherProgramIsNotOverwritten) {
  auto first = OpenStoredHistory(path.string());
  // Opened before the commit below, so this store still holds 455 draws in memory when the file
  // already has 456.
  auto second = OpenStoredHistory(path.string());
  ASSERT_TRUE(first.Store->CommitDraw(209, MakeDraw(1, 2, 3, 4, 5)).Stored);
  const Tables before(second.Store->History());
  const auto refused = second.Store->CommitDraw(208, MakeDraw(6, 7, 8, 9, 10));
  EXPECT_FALSE(refused.Stored);
  EXPECT_NE(refused.Reason.find(path.string()), std::string::npos) << refused.Reason;
  EXPECT_NE(refused.Reason.find("another program changed it"), std::string::npos) << refused.Reason;
  // A refused commit must leave memory alone too, or the program would show a draw that is not in
  // the file.
  EXPECT_TRUE(Tables(second.Store->History()) == before);
  const auto reopened = OpenStoredHistory(path.string());
  EXPECT_EQ(reopened.Store->History().TotalDraws(), 456);
  EXPECT_EQ(reopened.Store->History().Archive(455), MakeDraw(1, 2, 3, 4, 5));
  EXPECT_EQ(reopened.Store->History().Archive(454), DrawHistory::Builtin().Archive(454));
}

TEST_F(StoredHistoryTest, AnEmptyFileIsTakenAsNotYetCreated) {
  fs::create_directories(path.parent_path());
  // Zero bytes, so there is no SQLite header to judge. The open has to fill the file, which the
  // size check at the end confirms.
  WriteBytes(path, {});
  const auto stored = OpenStoredHistory(path.string());
  EXPECT_EQ(stored.Problem, "");
  EXPECT_TRUE(Tables(stored.Store->History()) == Tables(DrawHistory::Builtin()));
  EXPECT_GT(fs::file_size(path), 0u);
}

// Replaces every occurrence of `from` by `to` (same length) in the bytes.
Bytes Patched(Bytes bytes, const Bytes& from, const Bytes& to) {
  int found = 0;
  // Searching on from at + 1 moves forward after each match, even if the new bytes contain the
  // pattern again. `to` is copied whole, so one longer than `from` would run over the bytes that
  // follow.
  for (auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end()); at != bytes.end();
       at = std::search(at + 1, bytes.end(), from.begin(), from.end())) {
    std::copy(to.begin(), to.end(), at);
    ++found;
  }
  // Without a match the bytes come back unchanged, and the test would go on with a valid database.
  EXPECT_GT(found, 0) << "pattern not found";
  return bytes;
}

// Damage gets the valid bytes by const reference and returns an altered copy, so each case starts
// from the same database.
struct DamageCase {
  const char* Name;
  std::function<Bytes(const Bytes& valid)> Damage;
  const char* Problem;  // part of the expected message
};

// The record of draw 0 (5 11 12 25 30) as SQLite stores it: the cell's payload size and
// rowid, then a header of six serial types (the rowid alias is NULL, five 8-bit integers).
const Bytes kDrawZeroCell = {0x0C, 0x00, 0x07, 0x00, 0x01, 0x01, 0x01, 0x01, 0x01, 5, 11, 12, 25, 30};

TEST_F(StoredHistoryTest, DamagedOrForeignFilesAreReportedAndLeftUntouched) {
  const Bytes valid = MadeDatabase();
  // Two cases below cut or overwrite the file from byte 4096 on. With pages of 4096 bytes, a
  // larger file has at least 8192, enough for the cut at 5096.
  ASSERT_GT(valid.size(), 4096u);
  const DamageCase cases[] = {
      {"text", [](const Bytes&) { return Bytes{'d', 'r', 'a', 'w', 's', '\n'}; }, "not an SQLite database"},
      {"short header", [](const Bytes& v) { return Bytes(v.begin(), v.begin() + 50); }, "not an SQLite database"},
      {"another program's database",
       [](const Bytes& v) {
         auto b = v;
         // SQLite keeps this id big-endian in bytes 68 to 71, so this changes its highest byte.
         b[68] = 0x12;  // the application id in the header
         return b;
       },
       "another program"},
      {"newer format",
       [](const Bytes& v) {
         auto b = v;
         // The version fills bytes 60 to 63, big-endian, so the last byte alone turns a small
         // version into 3.
         b[63] = 3;  // user_version
         return b;
       },
       "format 3"},
      {"write-ahead log",
       [](const Bytes& v) {
         auto b = v;
         // Bytes 18 and 19 are the versions needed to write and to read the file; 2 in both stands
         // for write-ahead logging.
         b[18] = b[19] = 2;
         return b;
       },
       "journal mode"},
      {"other table",
       [](const Bytes& v) { return Patched(v, {'d', 'r', 'a', 'w', 's'}, {'d', 'r', 'a', 'w', 'z'}); },
       "layout of a Kelvask history"},
      {"truncated", [](const Bytes& v) { return Bytes(v.begin(), v.begin() + 4096 + 1000); }, "damaged"},
      {"overwritten page",
       [](const Bytes& v) {
         auto b = v;
         // 0x55 is not one of SQLite's b-tree page types, so a page that begins with it cannot be
         // parsed as one.
         std::fill(b.begin() + 4096, b.begin() + 4096 + 64, '\x55');
         return b;
       },
       "damaged"},
      {"repeated number",
       [](const Bytes& v) {
         auto to = kDrawZeroCell;
         // The cell has two bytes for size and rowid and seven of header, so the numbers start at
         // index 9 and index 10 is the second one. The record stays well formed for SQLite; only
         // the rules for a draw are broken.
         to[10] = 5;  // 5 5 12 25 30
         return Patched(v, kDrawZeroCell, to);
       },
       "draw 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const Bytes damaged = c.Damage(valid);
    WriteBytes(path, damaged);
    // Taken after the damaged file is written and before the open, so a journal, copy or renamed
    // file left by the open would show as a difference.
    const auto listing = Listing(path.parent_path());
    {
      auto stored = OpenStoredHistory(path.string());
      EXPECT_NE(stored.Problem.find(path.string()), std::string::npos) << stored.Problem;
      EXPECT_NE(stored.Problem.find(c.Problem), std::string::npos) << stored.Problem;
      EXPECT_TRUE(stored.StatusText().starts_with("cannot be used: ")) << stored.StatusText();
      EXPECT_TRUE(Tables(stored.Store->History()) == Tables(DrawHistory::Builtin()));
      // The store still answers with the built-in draws, but takes no change: one accepted here
      // would be lost at the next start. The total of 455 below shows that memory did not move
      // either.
      const auto refused = stored.Store->CommitDraw(209, MakeDraw(1, 2, 3, 4, 5));
      EXPECT_FALSE(refused.Stored);
      EXPECT_NE(refused.Reason.find(stored.Problem), std::string::npos) << refused.Reason;
      EXPECT_FALSE(stored.Store->ReplaceArchive(DrawHistory::Builtin().Archive(), ChangeNote(ChangeKind::Reset)).Stored);
      EXPECT_EQ(stored.Store->History().TotalDraws(), 455);
    }
    // Compared after the block has destroyed the store, so a write made while closing would be
    // noticed too.
    EXPECT_TRUE(ReadBytes(path) == damaged) << "the file was changed";
    EXPECT_EQ(Listing(path.parent_path()), listing);
  }
}

TEST_F(StoredHistoryTest, AGapInTheStoredDrawsIsReported) {
  // The newest draw's rowid 454 (varint 83 46) becomes 455, so draw 454 is missing.
  const auto valid = MadeDatabase();
  const auto newest = DrawHistory::Builtin().Archive(454).Numbers;
  // The rowid varint carries seven bits a byte: 0x83 0x46 is 3 * 128 + 70 = 454, and 0x47 makes it
  // 455. The five 0x01 types hold only for numbers stored in a byte of their own; SQLite's current
  // format stores the value 1 without one, so a newest draw containing 1 would not match this
  // pattern.
  Bytes from = {0x0C, '\x83', 0x46, 0x07, 0x00, 0x01, 0x01, 0x01, 0x01, 0x01};
  from.insert(from.end(), newest.begin(), newest.end());
  auto to = from;
  to[2] = 0x47;
  const auto damaged = Patched(valid, from, to);
  WriteBytes(path, damaged);
  {
    const auto stored = OpenStoredHistory(path.string());
    // The file still has 455 rows, so counting them would not reveal the gap; only the draw
    // numbers do.
    EXPECT_NE(stored.Problem.find("draw 454 is missing"), std::string::npos) << stored.Problem;
  }
  EXPECT_TRUE(ReadBytes(path) == damaged);
}

TEST_F(StoredHistoryTest, AFolderAtTheFilesPlaceIsLeftAlone) {
  // Makes `path` itself a folder. The one inside it shows afterwards that nothing was cleared away
  // to make room.
  fs::create_directories(path / "inside");
  const auto stored = OpenStoredHistory(path.string());
  EXPECT_NE(stored.Problem.find("not a regular file"), std::string::npos) << stored.Problem;
  EXPECT_FALSE(stored.Store->CommitDraw(209, MakeDraw(1, 2, 3, 4, 5)).Stored);
  EXPECT_TRUE(fs::is_directory(path / "inside"));
}

TEST_F(StoredHistoryTest, AFolderThatCannotBeMadeLeavesTheBuiltinHistory) {
  // A regular file stands where the first folder should be. This stops even the superuser, so no
  // child process is needed.
  WriteBytes(root / "data", {'x'});
  const auto stored = OpenStoredHistory(path.string());
  EXPECT_NE(stored.Problem.find("is not a folder"), std::string::npos) << stored.Problem;
  EXPECT_EQ(stored.Store->History().TotalDraws(), 455);
  EXPECT_FALSE(stored.Store->CommitDraw(209, MakeDraw(1, 2, 3, 4, 5)).Stored);
  EXPECT_TRUE(ReadBytes(root / "data") == Bytes{'x'});
}

TEST_F(StoredHistoryTest, AReadOnlyFileIsReadAndNeverWritten) {
  fs::permissions(root, fs::perms::all);
  // A failed gtest check in the child would not reach the parent, so the lambda returns a message
  // instead; an empty one means success.
  RunAsUser(root, [this]() -> std::string {
    {
      auto stored = OpenStoredHistory(path.string());
      // Brings the file to 456 draws, so that reading it can be told apart from falling back to
      // the 455 built-in ones.
      if (!stored.Store->CommitDraw(209, MakeDraw(1, 2, 3, 4, 5)).Stored) return "first commit failed";
    }
    chmod(path.c_str(), 0444);
    const Bytes before = ReadBytes(path);
    auto stored = OpenStoredHistory(path.string());
    // A file without write access is not a problem: its draws are used, and only the ReadOnly flag
    // and the status text tell of it.
    if (!stored.Problem.empty()) return "problem: " + stored.Problem;
    if (!stored.ReadOnly) return "not read-only";
    if (stored.StatusText().find("read-only") == std::string::npos) return "status: " + stored.StatusText();
    if (stored.Store->History().TotalDraws() != 456) return "the stored draws were not read";
    const auto refused = stored.Store->CommitDraw(209, MakeDraw(2, 3, 4, 5, 6));
    if (refused.Stored) return "commit stored";
    if (refused.Reason.find("read-only") == std::string::npos) return "reason: " + refused.Reason;
    if (stored.Store->History().TotalDraws() != 456) return "memory changed";
    if (ReadBytes(path) != before) return "file changed";
    return {};
  });
}

TEST_F(StoredHistoryTest, AFailedWriteLeavesMemoryAsItWas) {
  fs::permissions(root, fs::perms::all);
  RunAsUser(root, [this]() -> std::string {
    auto stored = OpenStoredHistory(path.string());
    if (!stored.Problem.empty() || stored.ReadOnly) return "not writable at the start";
    const Tables before(stored.Store->History());
    // Without write access to the folder SQLite cannot create its journal.
    chmod(path.parent_path().c_str(), 0500);
    const auto refused = stored.Store->CommitDraw(208, MakeDraw(2, 3, 4, 5, 6));
    auto longer = before.Archive;
    longer.push_back(MakeDraw(2, 3, 4, 5, 6));
    // Both ways of saving are tried while the folder is locked, as each has to leave memory
    // unchanged when its write fails.
    const auto replaced = stored.Store->ReplaceArchive(longer, ChangeNote(ChangeKind::Import));
    // Given back before any check can return, and needed for the last commit, which shows that the
    // same store works again without being reopened.
    chmod(path.parent_path().c_str(), 0700);
    if (refused.Stored || replaced.Stored) return "stored";
    if (refused.Reason.find(path.string()) == std::string::npos) return "reason: " + refused.Reason;
    if (!(Tables(stored.Store->History()) == before)) return "memory changed";
    if (!stored.Store->CommitDraw(208, MakeDraw(2, 3, 4, 5, 6)).Stored) return "commit after repair failed";
    return {};
  });
}

// The environment of one case; unset variables are nullptr.
struct LocationCase {
  const char* XdgDataHome;
  const char* Home;
  const char* Path;     // the expected path, or nullptr when there is no place
  const char* Naming;   // the variable the problem names
};

// Sets the variables for the case and restores them afterwards.
class Environment final {
 public:
  // The members copy the old values before the body sets the new ones. Copies are needed, because
  // a pointer from getenv may not outlive a later setenv or unsetenv.
  Environment(const char* data, const char* home) : data_(Saved("XDG_DATA_HOME")), home_(Saved("HOME")) {
    Put("XDG_DATA_HOME", data);
    Put("HOME", home);
  }
  ~Environment() {
    Put("XDG_DATA_HOME", data_ ? data_->c_str() : nullptr);
    Put("HOME", home_ ? home_->c_str() : nullptr);
  }
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

 private:
  // Keeps unset (nullopt) apart from set but empty, so that the destructor restores exactly what
  // was there.
  static std::optional<std::string> Saved(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  }
  // nullptr removes the variable, while "" sets it to an empty value; the location cases use both.
  static void Put(const char* name, const char* value) {
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  std::optional<std::string> data_, home_;
};

// Opened on first use: nothing of the file (not even its folder) is touched until the store
// is used, and every way of using it opens the file first, with the same outcome as an open
// at once.
TEST_F(StoredHistoryTest, AHistoryOpenedOnFirstUseOpensBeforeAnyUse) {
  {
    auto untouched = OpenStoredHistoryOnFirstUse(path.string());
    EXPECT_TRUE(untouched.Store->Opening());
  }
  EXPECT_FALSE(fs::exists(root / "data")) << "a store that was never used made its folder";
  { auto made = OpenStoredHistory(path.string()); }

  // The uses share one file and run in this order: Undo and NewestChanges come after the two that
  // store changes, so there is something to take back and to list.
  const std::pair<const char*, std::function<void(HistoryStore&)>> uses[] = {
      {"History", [](HistoryStore& s) { EXPECT_EQ(s.History().TotalDraws(), 455); }},
      {"Refusal", [](HistoryStore& s) { EXPECT_EQ(s.Refusal(), ""); }},
      {"Persistence", [](HistoryStore& s) { EXPECT_NE(s.Persistence(), nullptr); }},
      {"CommitDraw", [](HistoryStore& s) { EXPECT_TRUE(s.CommitDraw(208, MakeDraw(1, 2, 3, 4, 5)).Stored); }},
      {"ReplaceArchive",
       [](HistoryStore& s) {
         EXPECT_TRUE(s.ReplaceArchive(DrawHistory::Builtin().Archive(), ChangeNote(ChangeKind::Reset)).Stored);
       }},
      {"Undo", [](HistoryStore& s) { EXPECT_TRUE(s.Undo().Stored); }},
      {"NewestChanges", [](HistoryStore& s) { EXPECT_FALSE(s.NewestChanges(8).empty()); }},
      {"ReloadIfChanged", [](HistoryStore& s) { EXPECT_FALSE(s.ReloadIfChanged().Reloaded); }},
  };
  for (const auto& [name, use] : uses) {
    SCOPED_TRACE(name);
    auto stored = OpenStoredHistoryOnFirstUse(path.string());
    // Checked on both sides of the use: the store is still waiting before it and open after it, so
    // the use itself did the opening.
    ASSERT_TRUE(stored.Store->Opening());
    use(*stored.Store);
    EXPECT_FALSE(stored.Store->Opening());
    stored.FinishOpening();
    EXPECT_EQ(stored.Problem, "");
    EXPECT_EQ(stored.StatusText(), "in use");
  }

  // A file that cannot be used gives the same problem and refusal as when opened at once.
  WriteBytes(path, {'d', 'r', 'a', 'w', 's', '\n'});
  const auto atOnce = OpenStoredHistory(path.string());
  auto later = OpenStoredHistoryOnFirstUse(path.string());
  EXPECT_EQ(later.Problem, "") << "known before the file was looked at";
  const auto refused = later.Store->CommitDraw(209, MakeDraw(1, 2, 3, 4, 5));
  // The refused commit has already opened the file; Problem and Advice are compared only after
  // this call.
  later.FinishOpening();
  EXPECT_EQ(later.Problem, atOnce.Problem);
  EXPECT_EQ(later.Advice, atOnce.Advice);
  EXPECT_EQ(refused.Reason, atOnce.Store->Refusal());
  EXPECT_TRUE(Tables(later.Store->History()) == Tables(DrawHistory::Builtin()));
}

TEST(StoredHistoryLocation, FollowsXdgDataHomeAndHomeAndNeverTheCurrentFolder) {
  // An empty XDG_DATA_HOME counts as unset and falls back to HOME. A relative value in either
  // variable gives no place at all, since it would depend on the current folder.
  const LocationCase cases[] = {
      {"/somewhere/data", "/home/someone", "/somewhere/data/kelvask/history.sqlite", nullptr},
      {nullptr, "/home/someone", "/home/someone/.local/share/kelvask/history.sqlite", nullptr},
      {"", "/home/someone", "/home/someone/.local/share/kelvask/history.sqlite", nullptr},
      {"relative/data", "/home/someone", nullptr, "XDG_DATA_HOME"},
      {nullptr, "relative-home", nullptr, "HOME"},
      {nullptr, ".", nullptr, "HOME"},
  };
  // Without HOME the user database names the home folder.
  if (const passwd* user = getpwuid(getuid()); user && user->pw_dir && *user->pw_dir == '/') {
    const Environment environment(nullptr, nullptr);
    // Only the location is asked for, without opening it, so the real history of the user running
    // the tests is not touched.
    EXPECT_EQ(FindHistoryLocation().Path, fs::path(user->pw_dir) / ".local/share/kelvask/history.sqlite");
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("XDG_DATA_HOME=") + (c.XdgDataHome ? c.XdgDataHome : "(unset)") +
                 " HOME=" + (c.Home ? c.Home : "(unset)"));
    // Lives for one pass of the loop, so the variables are restored before the next case sets its
    // own.
    const Environment environment(c.XdgDataHome, c.Home);
    const HistoryLocation location = FindHistoryLocation();
    if (c.Path) {
      EXPECT_EQ(location.Path, c.Path);
      EXPECT_EQ(location.Problem, "");
    } else {
      EXPECT_EQ(location.Path, "");
      EXPECT_NE(location.Problem.find(std::string("set ") + c.Naming), std::string::npos) << location.Problem;
      // Opened only in the cases without a place, so no file is made at the paths named above. It
      // has to happen while `environment` is alive, because it depends on the same variables.
      const auto stored = OpenDefaultHistory();
      EXPECT_EQ(stored.Problem, location.Problem);
      EXPECT_FALSE(stored.Store->CommitDraw(209, MakeDraw(1, 2, 3, 4, 5)).Stored);
    }
  }
}

// Without HOME the user database gives the home folder; a user who has no entry there has no
// home at all, and the history must not land in whatever folder the program started in.
TEST(StoredHistoryLocation, AUserWithoutAHomeIsToldToSetHome) {
  if (geteuid() != 0) GTEST_SKIP() << "becoming a user without a passwd entry needs the superuser";
  const TempFolder here("kelvask-nohome-");
  constexpr uid_t kUnknownUser = 54321;  // in no user database of a test machine
  RunAsUser(here.Path(), [&]() -> std::string {
    // The current folder and the variables change in the child process only, so nothing has to be
    // restored afterwards.
    if (chdir(here.Path().c_str()) != 0 || getpwuid(kUnknownUser) != nullptr) return "not a user without a home";
    unsetenv("HOME");
    unsetenv("XDG_DATA_HOME");
    const auto stored = OpenDefaultHistory();
    if (stored.Problem.find("set HOME") == std::string::npos) return "problem: " + stored.Problem;
    // When it switches users, RunAsUser hands this folder to the new user, who could therefore
    // write here; an empty folder is not just the result of missing rights.
    if (!fs::is_empty(here.Path())) return "something was created in the current folder";
    return {};
  }, kUnknownUser);
}

}  // namespace
}  // namespace kelvask
