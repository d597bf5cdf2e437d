/*
 * Checks the chance figures for a table whose cell k counts skips of k draws: fixed tables pin the
 * expected counts and the pooling, and simulated fair histories show how often the test rejects.
 */
#include "statistics/SkipChance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "tests/FairHistories.h"

namespace kelvask {
namespace {

TEST(SkipChance, ExpectedCountsAreGeometricAndAddUpToTheTable) {
  std::vector<int> table(100, 0);
  table[0] = 70;
  table[5] = 630;
  const auto figure = SkipChance(table);
  ASSERT_EQ(figure.Expected.size(), 100u);
  EXPECT_NEAR(figure.Expected[0], 700.0 / 7, 1e-9);
  EXPECT_NEAR(figure.Expected[3], 700.0 / 7 * std::pow(6.0 / 7, 3), 1e-9);
  // The last cell takes every skip of 99 or more, so it lacks the 1/7 factor: the whole tail has
  // chance (6/7)^99.
  EXPECT_NEAR(figure.Expected[99], 700.0 * std::pow(6.0 / 7, 99), 1e-9);
  EXPECT_NEAR(std::accumulate(figure.Expected.begin(), figure.Expected.end(), 0.0), 700, 1e-6);
  // Cells are kept while they expect 5 or more: 100 (6/7)^k >= 5 up to k = 19.
  EXPECT_EQ(figure.PooledFrom, 20);
  ASSERT_TRUE(figure.Test);
  // Cells 0 to 19 and one pooled tail make 21 classes, one more than the degrees of freedom.
  EXPECT_EQ(figure.Test->Df, 20);
  EXPECT_LT(figure.Test->P, 1e-6);
}

TEST(SkipChance, SmallTablesHaveNoTest) {
  std::vector<int> table(100, 0);
  table[4] = 3;
  EXPECT_FALSE(SkipChance(table).Test);
}

// Gaps of one number in fair histories of 1,000 draws: the pooled test flags about 5% of them.
TEST(SkipChance, FairGapsAreFlaggedAtAboutFivePercent) {
  FairMachine machine(9);
  constexpr int kHistories = 1000;
  int flagged = 0;
  for (int h = 0; h < kHistories; ++h) {
    std::vector<int> table(100, 0);
    int last = -1, d = 0;
    for (const auto& draw : FairHistory(machine, 1000)) {
      if (draw[0] == 1) {
        // Appearances at draws 4 and 9 give 9 - 4 - 1 = 4; the first appearance has no earlier one
        // to measure from.
        if (last >= 0) ++table[static_cast<std::size_t>(std::min(d - last - 1, 99))];
        last = d;
      }
      ++d;
    }
    flagged += SkipChance(table).Test->P < kChanceLevel;
  }
  EXPECT_TRUE(WithinSamplingError(flagged, kHistories, 0.05)) << flagged;
}

}  // namespace
}  // namespace kelvask
