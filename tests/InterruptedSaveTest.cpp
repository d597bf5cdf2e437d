// A save cut short (the writer killed in the middle of its transaction) leaves the history
// file half old, half new, and SQLite's journal beside it holding the old pages. The next
// start that may write both files completes the save; one that may not must say so, never
// call the file damaged or advise moving it (the file alone has lost draws), and never make
// a new history beside the journal of a history that was moved away. This program, and any
// other that writes in SQLite's persistent journal mode, leaves the journal beside the file
// after each commit with its header zeroed and old pages behind it: that journal holds
// nothing to complete, and a save cut short over it is completed like any other.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "history/StoredHistory.h"
#include "tests/HandMadeHistory.h"
#include "tests/TempFolder.h"

namespace kelvask {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

class InterruptedSaveTest : public TempFolderTest {
 protected:
  InterruptedSaveTest() : TempFolderTest("kelvask-interrupted-") {}
  void SetUp() override {
    TempFolderTest::SetUp();
    fs::permissions(root, fs::perms::all);
    path = root / "kelvask" / "history.sqlite";
    journal = path.string() + "-journal";
    // A history large enough that a save overwrites pages of the file before it commits.
    archive = DrawHistory::Builtin().Archive();
    for (int d = 455; d < 3000; ++d) archive.push_back(MakeDraw(1, 2, 3, 4, 5 + d % 30));
    auto stored = OpenStoredHistory(path.string());
    ASSERT_EQ(stored.Problem, "");
    ASSERT_TRUE(stored.Store->ReplaceArchive(archive, ChangeNote(ChangeKind::Import)).Stored);
  }
  // A writer that dies in the middle of a save, with a page cache so small that SQLite has
  // already written changed pages into the file; in SQLite's journal mode `mode`.
  void InterruptASave(const std::string& mode = "DELETE") {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      sqlite3* db = nullptr;
      if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) _exit(1);
      const std::string sql = "PRAGMA journal_mode = " + mode +
                              "; PRAGMA cache_size = 10; BEGIN IMMEDIATE; UPDATE draws SET n5 = 35 WHERE draw > 5";
      sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
      _exit(0);  // no commit, no rollback: as if killed
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(fs::exists(journal)) << "no journal was left";
  }
  // Another program commits in the persistent journal mode twice, changing the draws and the
  // journal's entry and putting them back: the file holds what it held, and the journal stays
  // beside it, its header zeroed, with more old pages than a save of the draws alone writes.
  void CommitTwiceInThePersistentMode() {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    const char* sql =
        "PRAGMA journal_mode = PERSIST; CREATE TEMP TABLE kept AS SELECT * FROM main.draws;"
        "BEGIN; UPDATE main.draws SET n5 = 35 WHERE draw > 5; UPDATE main.changes SET source = source || 'x'; COMMIT;"
        "BEGIN; UPDATE main.draws SET n5 = (SELECT n5 FROM kept WHERE kept.draw = main.draws.draw) WHERE draw > 5;"
        " UPDATE main.changes SET source = substr(source, 1, length(source) - 1); COMMIT;";
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
    const std::string left = ReadBytes(journal);
    ASSERT_GT(left.size(), 28u) << "no journal was left";
    ASSERT_EQ(left.substr(0, 28), std::string(28, '\0')) << "the journal's header is not zeroed";
  }
  // The files belong to the ordinary user that RunAsUser becomes.
  void GiveToTheUser() {
    if (geteuid() != 0) return;
    for (const auto& entry : fs::recursive_directory_iterator(root)) ASSERT_EQ(lchown(entry.path().c_str(), 65534, 65534), 0);
  }
  void ExpectNamedWhileReadOnlyThenCompleted();
  // The start that may write completes the save: every draw as it was before it.
  void ExpectCompletedOnTheNextStart() {
    const auto stored = OpenStoredHistory(path.string());
    EXPECT_EQ(stored.Problem, "");
    EXPECT_EQ(stored.Store->History().Archive(), archive);
    EXPECT_FALSE(fs::exists(journal));
  }

  fs::path path;
  std::string journal;
  std::vector<DrawRecord> archive;
};

// The message of a start that cannot complete the save, checked in the child process.
std::string InterruptedSaveProblem(const StoredHistory& stored, const std::string& path) {
  if (stored.Problem.find(path) == std::string::npos) return "the file is not named: " + stored.Problem;
  if (stored.Problem.find("a save was interrupted and must be completed") == std::string::npos)
    return "not named an interrupted save: " + stored.Problem;
  if (stored.Problem.find("damaged") != std::string::npos) return "called damaged: " + stored.Problem;
  if (stored.Problem.find("not an error") != std::string::npos) return "SQLite's reason lost: " + stored.Problem;
  const std::string refusal = stored.Store->Refusal();
  if (refusal.find("move the file") != std::string::npos || stored.Advice.find("move") != std::string::npos)
    return "advises moving the file: " + refusal;
  if (stored.Advice.find("writable") == std::string::npos) return "does not say what to make writable: " + stored.Advice;
  if (stored.Store->CommitDraw(209, MakeDraw(1, 2, 3, 4, 5)).Stored) return "a commit was stored";
  return {};
}

TEST_F(InterruptedSaveTest, AWritableFileIsCompletedAtTheNextStart) {
  InterruptASave();
  ExpectCompletedOnTheNextStart();
}

// A start that may not write the file says that the save must be completed and leaves the
// file and the journal as they are; the next start that may write completes it.
void InterruptedSaveTest::ExpectNamedWhileReadOnlyThenCompleted() {
  const std::string file = ReadBytes(path), left = ReadBytes(journal);
  GiveToTheUser();
  RunAsUser(root, [&]() -> std::string {
    chmod(path.c_str(), 0444);
    return InterruptedSaveProblem(OpenStoredHistory(path.string()), path.string());
  });
  EXPECT_TRUE(ReadBytes(path) == file) << "the file changed";
  EXPECT_TRUE(ReadBytes(journal) == left) << "the journal changed";
  chmod(path.c_str(), 0644);
  ExpectCompletedOnTheNextStart();
}

TEST_F(InterruptedSaveTest, AReadOnlyFileSaysTheSaveMustBeCompletedAndIsLeftAsItIs) {
  InterruptASave();
  ExpectNamedWhileReadOnlyThenCompleted();
}

TEST_F(InterruptedSaveTest, AReadOnlyFolderSaysTheSaveMustBeCompleted) {
  InterruptASave();
  GiveToTheUser();
  RunAsUser(root, [&]() -> std::string {
    chmod(path.parent_path().c_str(), 0500);
    auto problem = InterruptedSaveProblem(OpenStoredHistory(path.string()), path.string());
    chmod(path.parent_path().c_str(), 0700);
    return problem;
  });
  EXPECT_TRUE(fs::exists(journal));
  ExpectCompletedOnTheNextStart();
}

// The user moved (or copied away and deleted) the file but not its journal: a new history
// there would make SQLite delete the journal, the only record of the moved file's old pages.
TEST_F(InterruptedSaveTest, NoNewHistoryIsMadeBesideTheJournalOfAMovedFile) {
  InterruptASave();
  const std::string left = ReadBytes(journal);
  fs::rename(path, root / "moved.sqlite");
  const auto stored = OpenStoredHistory(path.string());
  EXPECT_NE(stored.Problem.find(journal), std::string::npos) << stored.Problem;
  EXPECT_NE(stored.Problem.find("no new history"), std::string::npos) << stored.Problem;
  EXPECT_NE(stored.Advice.find("put the history file back"), std::string::npos) << stored.Advice;
  EXPECT_FALSE(stored.Store->CommitDraw(209, MakeDraw(1, 2, 3, 4, 5)).Stored);
  EXPECT_FALSE(fs::exists(path)) << "a new history was made";
  EXPECT_TRUE(ReadBytes(journal) == left) << "the journal changed";
  // An empty file at the place is no better than none.
  std::ofstream(path.string(), std::ios::binary).flush();
  EXPECT_NE(OpenStoredHistory(path.string()).Problem.find("no new history"), std::string::npos);
  EXPECT_TRUE(ReadBytes(journal) == left) << "the journal changed";
  fs::rename(root / "moved.sqlite", path);
  ExpectCompletedOnTheNextStart();
}

// A zeroed journal holds nothing to complete: the file is used as it stands, read-only or
// not, and one moved away leaves nothing that keeps a new history from being made.
TEST_F(InterruptedSaveTest, AJournalLeftZeroedByAnotherProgramIsNoInterruptedSave) {
  CommitTwiceInThePersistentMode();
  GiveToTheUser();
  RunAsUser(root, [&]() -> std::string {
    chmod(path.c_str(), 0444);
    const auto stored = OpenStoredHistory(path.string());
    chmod(path.c_str(), 0644);
    if (!stored.Problem.empty()) return "refused: " + stored.Problem;
    if (!stored.ReadOnly) return "not read-only";
    if (stored.Store->History().Archive() != archive) return "the draws differ";
    return {};
  });
  {
    const auto stored = OpenStoredHistory(path.string());
    ASSERT_EQ(stored.Problem, "");
    EXPECT_EQ(stored.Store->History().Archive(), archive);
    EXPECT_TRUE(stored.Store->CommitDraw(209, MakeDraw(1, 2, 3, 4, 5)).Stored);
  }
  CommitTwiceInThePersistentMode();
  fs::rename(path, root / "moved.sqlite");
  const auto fresh = OpenStoredHistory(path.string());
  EXPECT_EQ(fresh.Problem, "");
  EXPECT_EQ(fresh.Store->History().Archive(), DrawHistory::Builtin().Archive());
}

// A save in either mode cut short over a zeroed journal wrote its own header over the zeroed
// one, with fewer old pages than the journal already held behind it: completing it puts back
// exactly what it overwrote.
TEST_F(InterruptedSaveTest, ASaveCutShortOverAZeroedJournalIsNamedAndCompletedLikeAnyOther) {
  for (const char* mode : {"PERSIST", "DELETE"}) {
    SCOPED_TRACE(std::string("cut short in the mode ") + mode);
    CommitTwiceInThePersistentMode();
    InterruptASave(mode);
    ExpectNamedWhileReadOnlyThenCompleted();
  }
}

// This program keeps its journal beside the file while it runs, zeroed after each save, and
// removes it when it ends. One killed between saves leaves the zeroed journal: the next start
// uses the file as it stands, with every save reported, and removes it in turn.
TEST_F(InterruptedSaveTest, ThisProgramsJournalStaysZeroedWhileItRunsAndGoesWithIt) {
  const auto zeroed = [&] {
    const std::string left = ReadBytes(journal);
    return left.size() > 28 && left.substr(0, 28) == std::string(28, '\0');
  };
  {
    auto stored = OpenStoredHistory(path.string());
    ASSERT_EQ(stored.Problem, "");
    ASSERT_TRUE(stored.Store->CommitDraw(209, MakeDraw(1, 2, 3, 4, 5)).Stored);
    archive.push_back(MakeDraw(1, 2, 3, 4, 5));
    EXPECT_TRUE(zeroed()) << "no zeroed journal beside the file after a save";
  }
  EXPECT_FALSE(fs::exists(journal)) << "the journal stayed after the end";
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto stored = OpenStoredHistory(path.string());
    const bool saved = stored.Store->CommitDraw(209, MakeDraw(1, 2, 3, 4, 6)).Stored;
    _exit(saved ? 0 : 1);  // killed after the save: nothing of it is closed
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  archive.push_back(MakeDraw(1, 2, 3, 4, 6));
  ASSERT_TRUE(zeroed());
  {
    const auto stored = OpenStoredHistory(path.string());
    EXPECT_EQ(stored.Problem, "");
    EXPECT_EQ(stored.Store->History().Archive(), archive);
  }
  EXPECT_FALSE(fs::exists(journal));
}

// This program and another one in either rollback mode take turns at the file: each sees
// every commit of the other, and the file the next start opens holds them all.
TEST_F(InterruptedSaveTest, ThisProgramAndAnotherWriterTakeTurns) {
  for (const char* mode : {"DELETE", "PERSIST"}) {
    SCOPED_TRACE(std::string("the other program in the mode ") + mode);
    auto stored = OpenStoredHistory(path.string());
    ASSERT_EQ(stored.Problem, "");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, (std::string("PRAGMA journal_mode = ") + mode).c_str(), nullptr, nullptr, nullptr),
              SQLITE_OK);
    for (int turn = 0; turn < 4; ++turn) {
      SCOPED_TRACE("turn " + std::to_string(turn));
      const int draw = static_cast<int>(archive.size());
      const std::string insert = "INSERT INTO draws VALUES (" + std::to_string(draw) + ", 1, 2, 3, 4, " +
                                 std::to_string(10 + turn) + ")";
      ASSERT_EQ(sqlite3_exec(other, insert.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
      archive.push_back(MakeDraw(1, 2, 3, 4, 10 + turn));
      const auto reload = stored.Store->ReloadIfChanged();
      ASSERT_TRUE(reload.Reloaded) << reload.Problem;
      EXPECT_EQ(stored.Store->History().Archive(), archive);
      ASSERT_TRUE(stored.Store->CommitDraw(209, MakeDraw(1, 2, 3, 4, 20 + turn)).Stored);
      archive.push_back(MakeDraw(1, 2, 3, 4, 20 + turn));
    }
    sqlite3_close(other);
    const auto next = OpenStoredHistory(path.string());
    EXPECT_EQ(next.Problem, "");
    EXPECT_EQ(next.Store->History().Archive(), archive);
  }
}

}  // namespace
}  // namespace kelvask
