/*
 * Checks the test and chance band of a slope fitted through a 0/1 series of appearances: shuffled
 * series measure how often chance alone is rejected, and fixed extremes pin a strong trend and the
 * case without a test.
 */
#include "statistics/SlopeChance.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "tests/FairHistories.h"

namespace kelvask {
namespace {

// Least-squares slope over positions 1 to n. The centred x add up to zero, so the mean of y need
// not be subtracted: {1, 0, 0} gives -1 / 2 = -0.5. It needs two values or more, as a single one
// makes sxx zero.
double SlopeOf(const std::vector<int>& y) {
  const double n = static_cast<double>(y.size()), mean = (n + 1) / 2;
  double sxy = 0, sxx = 0;
  for (std::size_t i = 0; i < y.size(); ++i) {
    const double x = static_cast<double>(i + 1) - mean;
    sxy += x * y[i];
    sxx += x * x;
  }
  return sxy / sxx;
}

// Appearances placed at random (a permutation test done by simulation): the slope's 5% test
// rejects about 5% of them and its band holds about 95% of the factors.
TEST(SlopeChance, RandomPlacementsAreRejectedAtFivePercent) {
  struct Row { int Length, Appearances; };
  constexpr Row kRows[] = {{208, 30}, {104, 15}, {52, 7}};
  FairMachine machine(3);
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.Length);
    constexpr int kPlacements = 2000;
    int rejected = 0, outside = 0;
    std::vector<int> y(static_cast<std::size_t>(row.Length));
    for (int t = 0; t < kPlacements; ++t) {
      std::fill(y.begin(), y.end(), 0);
      std::fill(y.begin(), y.begin() + row.Appearances, 1);
      // The partner may be i itself; without that, some placements could never come up.
      for (int i = row.Length - 1; i > 0; --i) std::swap(y[static_cast<std::size_t>(i)], y[static_cast<std::size_t>(machine.UniformBelow(i + 1))]);
      const double slope = SlopeOf(y);
      const auto figure = SlopeChance(slope, row.Appearances, row.Length);
      rejected += figure.Test.P < kChanceLevel;
      outside += !figure.FactorBand.Holds(slope * 1000);
    }
    EXPECT_TRUE(WithinSamplingError(rejected, kPlacements, 0.05)) << rejected;
    EXPECT_TRUE(WithinSamplingError(outside, kPlacements, 0.05)) << outside;
  }
}

TEST(SlopeChance, AllEarlyIsFlaggedAndNoneOrAllHasNoTest) {
  std::vector<int> early(52, 0);
  std::fill(early.begin(), early.begin() + 8, 1);
  // Eight ones at the start give -176 / 11713, a slope of about -0.015.
  const auto flagged = SlopeChance(SlopeOf(early), 8, 52);
  EXPECT_LT(flagged.Test.P, 0.001);
  EXPECT_LT(flagged.Test.Statistic, 0);
  // With no appearance, or one in every draw, there is only one possible placement and its slope
  // is 0, so P is 1 and the band has no width.
  for (const int k : {0, 13}) {
    const auto none = SlopeChance(0.0, k, 13);
    EXPECT_EQ(none.Test.P, 1.0);
    EXPECT_EQ(none.FactorBand, (ChanceBand{0, 0}));
  }
}

}  // namespace
}  // namespace kelvask
