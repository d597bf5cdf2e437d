/*
 * Tests the fairness figures from three sides: a count worked by hand, flags on fair and loaded
 * histories, and the computed power of the frequency test. Seeds are fixed, so the random
 * histories are the same in each run.
 */
#include "statistics/Fairness.h"

#include <gtest/gtest.h>

#include "tests/FairHistories.h"

namespace kelvask {
namespace {

TEST(Fairness, RepeatsAreCountedAgainstFiveSeventhsPerDraw) {
  const std::vector<DrawNumbers> draws = {{1, 2, 3, 4, 5}, {1, 2, 3, 6, 7}, {8, 9, 10, 11, 12}, {8, 13, 14, 15, 16}};
  const auto repeats = RepeatsFromPreviousDraw(draws);
  // The second draw repeats 1, 2 and 3, the third nothing, the fourth 8: 3 + 0 + 1 = 4, over three
  // steps between draws.
  EXPECT_EQ(repeats.Repeats, 4);
  EXPECT_NEAR(repeats.Expected, 3 * 5.0 / 7, 1e-12);
}

// A fair history is not flagged by any figure; one with number 1 twice as often is flagged by
// the frequency test, and one whose draws keep a pair together by the pair test.
TEST(Fairness, FairHistoryPassesAndLoadedOnesAreFlagged) {
  // The three histories take their draws from this one machine in turn, so an extra draw or
  // another order changes the later ones.
  FairMachine machine(2024);
  const auto fair = WholeHistoryFairness(FairHistory(machine, 2000));
  EXPECT_EQ(fair.Draws, 2000);
  EXPECT_GE(fair.Frequency.P, kChanceLevel);
  EXPECT_GE(fair.Repeats.Test.P, kChanceLevel);
  EXPECT_GE(fair.Pairs.P, kChanceLevel);
  ASSERT_TRUE(fair.Gaps.Test);
  EXPECT_GE(fair.Gaps.Test->P, kChanceLevel);
  EXPECT_TRUE(fair.PairMaxBand.Holds(fair.PairMax));

  const auto loaded = WholeHistoryFairness(LoadedHistory(machine, 2000, 2.0));
  EXPECT_LT(loaded.Frequency.P, 0.001);

  auto paired = FairHistory(machine, 2000);
  // Puts the pair 1 and 2 into at least 200 of the 2000 draws, where chance gives about 2000 * 10
  // / 595 = 34.
  for (std::size_t d = 0; d < paired.size(); d += 10) paired[d] = {1, 2, 20, 21, 22};
  EXPECT_LT(WholeHistoryFairness(paired).Pairs.P, 0.01);
}

TEST(Fairness, RepeatsOfFairHistoriesAreFlaggedAtFivePercent) {
  FairMachine machine(13);
  constexpr int kHistories = 1000;
  int flagged = 0;
  for (int h = 0; h < kHistories; ++h) flagged += RepeatsFromPreviousDraw(FairHistory(machine, 300)).Test.P < kChanceLevel;
  // About 50 of 1000 should be flagged; four standard errors of 0.0069 allow 23 to 77.
  EXPECT_TRUE(WithinSamplingError(flagged, kHistories, 0.05)) << flagged;
}

TEST(Fairness, PowerGrowsWithTheHistoryAndStartsAtTheLevel) {
  EXPECT_DOUBLE_EQ(FrequencyTestPower(1000, 1.0, 0.05), 0.05);
  EXPECT_NEAR(FrequencyTestPower(1000, 1.2, 0.05), 0.199, 0.002);
  EXPECT_LT(FrequencyTestPower(455, 1.2, 0.05), FrequencyTestPower(1000, 1.2, 0.05));
  EXPECT_GT(FrequencyTestPower(14280, 1.2, 0.05), 0.999);
}

}  // namespace
}  // namespace kelvask
