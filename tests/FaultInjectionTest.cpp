// Faults around the history database while the program runs: a file locked by another
// process, a full disk, the file or its folder removed. Each must end in a clear message
// naming the file, memory exactly as it was, and a file that the next start can use.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "history/StoredHistory.h"
#include "tests/HistoryTables.h"
#include "tests/LockHolder.h"
#include "tests/TempFolder.h"

namespace kelvask {
namespace {

namespace fs = std::filesystem;

const DrawRecord kDraw{{2, 9, 17, 24, 33}};

using Tables = HistoryTables;

// A refused commit: the reason names the file and says `why`; memory is as it was.
// (Each refused write against a locked file waits SQLite's busy timeout, so those try one row.)
void ExpectRefused(HistoryStore& store, const std::string& path, const std::string& why,
                   std::initializer_list<int> rows = {209, 208, 1}) {
  const Tables before(store.History());
  for (int row : rows) {
    const auto result = store.CommitDraw(row, kDraw);
    EXPECT_FALSE(result.Stored) << "row " << row;
    EXPECT_NE(result.Reason.find(path), std::string::npos) << result.Reason;
    EXPECT_NE(result.Reason.find(why), std::string::npos) << result.Reason;
  }
  EXPECT_TRUE(Tables(store.History()) == before) << "memory changed";
  EXPECT_FALSE(store.ReplaceArchive(DrawHistory::Builtin().Archive(), ChangeNote(ChangeKind::Reset)).Stored);
  EXPECT_TRUE(Tables(store.History()) == before) << "memory changed";
}

class FaultInjectionTest : public TempFolderTest {
 protected:
  FaultInjectionTest() : TempFolderTest("kelvask-fault-") {}
  void SetUp() override {
    TempFolderTest::SetUp();
    path = (root / "kelvask" / "history.sqlite").string();
  }
  std::string path;
};

TEST_F(FaultInjectionTest, AFileLockedByAnotherProcessRefusesCommitsUntilItIsFree) {
  auto stored = OpenStoredHistory(path);
  ASSERT_EQ(stored.Problem, "");
  {
    LockHolder holder(path, std::chrono::seconds(60));
    ASSERT_TRUE(holder.Locked());
    ExpectRefused(*stored.Store, path, "another program holds the file locked", {209});
  }
  // A lock held only briefly is waited for.
  LockHolder brief(path, std::chrono::milliseconds(300));
  ASSERT_TRUE(brief.Locked());
  EXPECT_TRUE(stored.Store->CommitDraw(209, kDraw).Stored);
  brief.Release();
  const auto reopened = OpenStoredHistory(path);
  EXPECT_EQ(reopened.Store->History().TotalDraws(), 456);
}

// The desktop program commits in the thread that paints: it waits for a lock as long as it
// was told, not SQLite's five seconds, and says that the history is in use.
TEST_F(FaultInjectionTest, ACommitWaitsForALockOnlyAsLongAsItWasTold) {
  auto stored = OpenStoredHistory(path, HistoryOptions{std::chrono::milliseconds(100)});
  ASSERT_EQ(stored.Problem, "");
  LockHolder holder(path, std::chrono::seconds(60));
  ASSERT_TRUE(holder.Locked());
  const auto started = std::chrono::steady_clock::now();
  const auto refused = stored.Store->CommitDraw(209, kDraw);
  const auto waited = std::chrono::steady_clock::now() - started;
  EXPECT_FALSE(refused.Stored);
  EXPECT_NE(refused.Reason.find("the history is in use"), std::string::npos) << refused.Reason;
  EXPECT_LT(waited, std::chrono::milliseconds(2500)) << "waited for SQLite's default instead of 100 ms";
  holder.Release();
  EXPECT_TRUE(stored.Store->CommitDraw(209, kDraw).Stored);
}

TEST_F(FaultInjectionTest, AStartWhileAnotherProcessLocksTheFileSaysSo) {
  { auto first = OpenStoredHistory(path); }
  LockHolder holder(path, std::chrono::seconds(60));
  ASSERT_TRUE(holder.Locked());
  auto stored = OpenStoredHistory(path);
  EXPECT_EQ(stored.Problem, path + ": the history is in use: another program holds the file locked (database is locked)");
  EXPECT_EQ(stored.Store->History().TotalDraws(), 455);
  // A locked file is not damaged: the advice must not be to move it away.
  ExpectRefused(*stored.Store, path, "close the other program and start Kelvask again");
  EXPECT_EQ(stored.Store->Refusal().find("move the file away"), std::string::npos) << stored.Store->Refusal();
  holder.Release();
  EXPECT_EQ(OpenStoredHistory(path).Problem, "");
}

TEST_F(FaultInjectionTest, TheFileRemovedWhileRunning) {
  auto stored = OpenStoredHistory(path);
  ASSERT_EQ(stored.Problem, "");
  ASSERT_TRUE(stored.Store->CommitDraw(209, kDraw).Stored);
  fs::remove(path);
  ExpectRefused(*stored.Store, path, "the file was removed or replaced while Kelvask ran");
  // The next start makes a new history where the old one was.
  EXPECT_EQ(OpenStoredHistory(path).Store->History().TotalDraws(), 455);
}

// Another program moved the file away and put a copy in its place: writing to the old one
// would put the draws where nobody reads them.
TEST_F(FaultInjectionTest, TheFileReplacedWhileRunning) {
  auto stored = OpenStoredHistory(path);
  ASSERT_EQ(stored.Problem, "");
  fs::copy_file(path, path + ".copy");
  fs::rename(path + ".copy", path);
  ExpectRefused(*stored.Store, path, "the file was removed or replaced while Kelvask ran");
}

TEST_F(FaultInjectionTest, TheFolderRemovedWhileRunning) {
  auto stored = OpenStoredHistory(path);
  ASSERT_EQ(stored.Problem, "");
  fs::remove_all(fs::path(path).parent_path());
  ExpectRefused(*stored.Store, path, "the file was removed or replaced while Kelvask ran");
}

// A full disk: a small filesystem of its own (tmpfs, mounted as root; skipped otherwise),
// filled up with a filler file.
class FullDiskTest : public FaultInjectionTest {
 protected:
  void SetUp() override {
    FaultInjectionTest::SetUp();
    disk = root / "disk";
    fs::create_directory(disk);
    if (geteuid() != 0 || mount("kelvask-test", disk.c_str(), "tmpfs", 0, "size=256k,mode=0700") != 0)
      GTEST_SKIP() << "a small filesystem needs the superuser's mount";
    mounted = true;
    path = (disk / "kelvask" / "history.sqlite").string();
  }
  void TearDown() override {
    if (mounted) umount2(disk.c_str(), MNT_DETACH);
    FaultInjectionTest::TearDown();
  }
  // Writes a filler file until the filesystem has no block left.
  void Fill() {
    std::ofstream filler(disk / "filler", std::ios::binary | std::ios::app);
    const std::string block(512, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
    }
  }
  void Free() { fs::remove(disk / "filler"); }

  fs::path disk;
  bool mounted = false;
};

// On a full disk a commit may still find room (a correction rewrites a page in place, and a
// refused one gives back its journal's blocks), so each commit is judged by its outcome:
// refused with the reason and memory unchanged, or stored and on disk.
TEST_F(FullDiskTest, CommitsOnAFullDiskAreRefusedOrStoredButNeverHalfDone) {
  auto stored = OpenStoredHistory(path);
  ASSERT_EQ(stored.Problem, "");
  ASSERT_TRUE(stored.Store->CommitDraw(209, kDraw).Stored);
  Fill();
  int refusals = 0;
  for (int i = 0; i < 300; ++i) {
    const int row = i % 3 == 0 ? 1 + i % 208 : 209;
    const Tables before(stored.Store->History());
    const auto result = stored.Store->CommitDraw(row, kDraw);
    if (!result.Stored) {
      ++refusals;
      EXPECT_NE(result.Reason.find(path), std::string::npos) << result.Reason;
      EXPECT_NE(result.Reason.find("the disk is full"), std::string::npos) << result.Reason;
      EXPECT_TRUE(Tables(stored.Store->History()) == before) << "memory changed";
    }
    if (i % 50 == 0 || !result.Stored) {
      const auto reopened = OpenStoredHistory(path);  // a start on the full disk reads it
      ASSERT_EQ(reopened.Problem, "");
      ASSERT_TRUE(Tables(reopened.Store->History()) == Tables(stored.Store->History())) << "commit " << i;
    }
  }
  EXPECT_GT(refusals, 100);
  Free();
  const int count = stored.Store->History().TotalDraws();
  EXPECT_TRUE(stored.Store->CommitDraw(209, kDraw).Stored);
  EXPECT_EQ(OpenStoredHistory(path).Store->History().TotalDraws(), count + 1);
}

TEST_F(FullDiskTest, AFirstStartOnAFullDiskSaysSoAndTheNextStartCreatesTheFile) {
  fs::create_directories(fs::path(path).parent_path());
  Fill();
  {
    auto stored = OpenStoredHistory(path);
    EXPECT_NE(stored.Problem.find(path), std::string::npos) << stored.Problem;
    EXPECT_NE(stored.Problem.find("the disk is full"), std::string::npos) << stored.Problem;
    EXPECT_EQ(stored.Store->History().TotalDraws(), 455);
    ExpectRefused(*stored.Store, path, "free some disk space and start Kelvask again");
  }
  Free();
  const auto next = OpenStoredHistory(path);
  EXPECT_EQ(next.Problem, "");
  EXPECT_EQ(next.Store->History().TotalDraws(), 455);
}

}  // namespace
}  // namespace kelvask
