// Short seeded soaks of the whole program (the long ones run from scripts/soak.sh).

#include "tools/soak/SoakEngine.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <vector>

#include "history/StoredHistory.h"
#include "tests/TempFolder.h"

namespace kelvask {
namespace {

namespace fs = std::filesystem;

void ExpectEveryWindowVisited(const SoakReport& report) {
  for (std::size_t state = 0; state < report.StepsInState.size(); ++state)
    EXPECT_GT(report.StepsInState[state], 0) << "the soak never reached ViewState " << state;
}

TEST(Soak, SeededRunsInMemoryKeepEveryRule) {
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    const auto report = RunSoak({.Seed = seed, .Steps = 3000, .DatabasePath = {}});
    ASSERT_TRUE(report.Ok) << report.Failure;
    EXPECT_EQ(report.Steps, 3000);
    ExpectEveryWindowVisited(report);
    EXPECT_GT(report.Commits, 0);
    EXPECT_GT(report.RefusedCommits, 0);
    EXPECT_GT(report.Restarts, 0);
  }
}

// Every commit goes to a database in a fresh folder; its row is read back after each commit,
// and the whole database as the next start would every few commits and at the end.
TEST(Soak, SeededRunOverADatabaseKeepsItEqualToMemory) {
  const TempFolder folder("kelvask-soak-");
  ASSERT_FALSE(folder.Path().empty());
  const std::string path = (folder.Path() / "history.sqlite").string();
  const auto report = RunSoak({.Seed = 11, .Steps = 3000, .DatabasePath = path, .FullCheckEvery = 8});
  EXPECT_TRUE(report.Ok) << report.Failure;
  ExpectEveryWindowVisited(report);
  EXPECT_GT(report.Commits, 0);
  EXPECT_EQ(report.DatabaseChecks, report.Commits + report.RefusedCommits);
  EXPECT_EQ(report.FullDatabaseChecks, report.DatabaseChecks / 8 + 1);
  const auto reopened = OpenStoredHistory(path);
  EXPECT_EQ(reopened.Problem, "");
  EXPECT_GT(reopened.Store->History().TotalDraws(), 455);
}

// Writes draw `draw` of the database as another program would, behind the soak's back.
void OverwriteDraw(const std::string& path, int draw, const char* numbers) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  const std::string sql = std::string("UPDATE draws SET (n1, n2, n3, n4, n5) = (") + numbers +
                          ") WHERE draw = " + std::to_string(draw);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  EXPECT_EQ(sqlite3_changes(db), 1);
  sqlite3_close(db);
}

// The soak's database checks must still catch what they are there for: a commit whose row is
// not what memory holds, and a row damaged between two whole-database checks.
TEST(Soak, CatchesACommittedRowThatDiffersFromMemory) {
  const TempFolder folder("kelvask-soak-");
  ASSERT_FALSE(folder.Path().empty());
  const std::string path = (folder.Path() / "history.sqlite").string();
  int damaged = -1;
  SoakOptions options{.Seed = 11, .Steps = 3000, .DatabasePath = path};
  options.AfterCommit = [&](long long, int draw) {
    if (damaged >= 0 || draw < 0 || draw > 455) return;  // the first commit of a row that exists
    damaged = draw;
    OverwriteDraw(path, draw, "1, 2, 3, 4, 6");
  };
  const auto report = RunSoak(options);
  ASSERT_GE(damaged, 0) << "no commit was made";
  EXPECT_FALSE(report.Ok);
  EXPECT_NE(report.Failure.find("the database's draw " + std::to_string(damaged) + " differs from memory"),
            std::string::npos)
      << report.Failure;
}

// Draw 7 lies far below the rows the soak commits to (the newest 209), so only a read of the
// whole database sees it damaged: the periodic one, or the one at the end of the run when the
// damage comes with the last commit.
TEST(Soak, CatchesARowDamagedBetweenTwoWholeDatabaseChecks) {
  std::vector<long long> commitSteps;
  {
    const TempFolder folder("kelvask-soak-");
    SoakOptions options{.Seed = 11, .Steps = 3000, .DatabasePath = (folder.Path() / "history.sqlite").string()};
    options.AfterCommit = [&](long long step, int) { commitSteps.push_back(step); };
    ASSERT_TRUE(RunSoak(options).Ok);
  }
  ASSERT_GE(commitSteps.size(), 4u);
  struct Case {
    const char* Name;
    long long Steps, FullCheckEvery, DamagedAt;
  };
  for (const Case c : {Case{"a check after every commit", 3000, 1, commitSteps[2]},
                       Case{"the check at the end", commitSteps.back(), 100000, commitSteps.back()}}) {
    SCOPED_TRACE(c.Name);
    const TempFolder folder("kelvask-soak-");
    const std::string path = (folder.Path() / "history.sqlite").string();
    SoakOptions options{.Seed = 11, .Steps = c.Steps, .DatabasePath = path, .FullCheckEvery = c.FullCheckEvery};
    options.AfterCommit = [&](long long step, int) {
      if (step == c.DamagedAt) OverwriteDraw(path, 7, "1, 2, 3, 4, 6");
    };
    const auto report = RunSoak(options);
    EXPECT_FALSE(report.Ok);
    EXPECT_NE(report.Failure.find("step " + std::to_string(c.DamagedAt) + ": the database differs at draw 7 in memory"),
              std::string::npos)
        << report.Failure;
  }
}

// A failure report names a seed, and the seed must bring back the same run.
TEST(Soak, ASeedGivesTheSameRunAgain) {
  const auto first = RunSoak({.Seed = 5, .Steps = 1500, .DatabasePath = {}});
  const auto second = RunSoak({.Seed = 5, .Steps = 1500, .DatabasePath = {}});
  const auto other = RunSoak({.Seed = 6, .Steps = 1500, .DatabasePath = {}});
  EXPECT_EQ(first.StepsInState, second.StepsInState);
  EXPECT_EQ(first.Commits, second.Commits);
  EXPECT_EQ(first.Restarts, second.Restarts);
  EXPECT_NE(first.StepsInState, other.StepsInState);
}

}  // namespace
}  // namespace kelvask
