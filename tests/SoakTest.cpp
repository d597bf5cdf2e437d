// Short seeded soaks of the whole program (the long ones run from scripts/soak.sh).

#include "tools/soak/SoakEngine.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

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
