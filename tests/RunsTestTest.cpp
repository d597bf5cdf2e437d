#include "statistics/RunsTest.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/FairHistories.h"

namespace kelvask {
namespace {

TEST(RunsTest, ClumpsAndAlternationAreNamed) {
  std::vector<int> clumped(208, 0), alternating(208, 0);
  std::fill(clumped.begin() + 100, clumped.begin() + 130, 1);
  for (std::size_t i = 0; i < alternating.size(); i += 7) alternating[i] = 1;  // every 7th draw
  const auto clump = RunsTest(clumped);
  EXPECT_EQ(clump.Runs, 3);
  EXPECT_EQ(clump.Verdict, RunsVerdict::Clustered);
  EXPECT_EQ(RunsVerdictText(clump.Verdict), "clustered");
  const auto even = RunsTest(alternating);
  EXPECT_EQ(even.Runs, 60);
  EXPECT_EQ(even.Verdict, RunsVerdict::SpreadOut);
  EXPECT_EQ(RunsVerdictText(RunsVerdict::AsChance), "as chance gives");
  EXPECT_EQ(RunsTest(std::vector<int>(208, 0)).Test.P, 1.0);
}

// One number's sequence in fair 208-draw histories: called clustered or spread out in about
// 5% of them (the normal approximation's rate, checked by simulation).
TEST(RunsTest, FairSequencesAreFlaggedAtAboutFivePercent) {
  FairMachine machine(8);
  constexpr int kHistories = 2000;
  int flagged = 0;
  double meanRuns = 0, meanExpected = 0;
  for (int h = 0; h < kHistories; ++h) {
    std::vector<int> drawn;
    // The numbers ascend, so number 1 is drawn exactly when it comes first.
    for (const auto& draw : FairHistory(machine, 208)) drawn.push_back(draw[0] == 1 ? 1 : 0);
    const auto figure = RunsTest(drawn);
    flagged += figure.Verdict != RunsVerdict::AsChance;
    meanRuns += figure.Runs;
    meanExpected += figure.ExpectedRuns;
  }
  EXPECT_NEAR(meanRuns / kHistories, meanExpected / kHistories, 0.3);
  EXPECT_TRUE(WithinSamplingError(flagged, kHistories, 0.05)) << flagged;
}

}  // namespace
}  // namespace kelvask
