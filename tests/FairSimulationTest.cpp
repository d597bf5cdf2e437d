#include "statistics/FairSimulation.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/binomial.hpp>

#include <cmath>

#include "statistics/ExtremeRanges.h"

namespace kelvask {
namespace {

TEST(FairSimulation, CentralRangeAndTailShareFollowTheirDefinitions) {
  std::vector<double> values;
  for (int i = 1; i <= 200; ++i) values.push_back(201 - i);  // 200 .. 1, unsorted
  EXPECT_EQ(CentralRange(values), (ChanceBand{5, 195}));
  EXPECT_DOUBLE_EQ(UpperTailShare(values, 200), 2.0 / 201);  // one at or above, plus the observed
  EXPECT_DOUBLE_EQ(UpperTailShare(values, 1000), 1.0 / 201);
  EXPECT_DOUBLE_EQ(UpperTailShare(values, 0), 1.0);
}

// For the hottest and coldest of 35 numbers no formula is exact; treating the 35 counts as
// independent binomials gives the range within a count, so the simulation must agree with it.
TEST(FairSimulation, ExtremeRangesAgreeWithIndependentCountsWithinOne) {
  for (const int draws : {13, 52, 208, 455}) {
    SCOPED_TRACE(draws);
    const auto simulated = SimulateFrequencyExtremes(draws, 1000, 99);
    const boost::math::binomial one(draws, 1.0 / 7);
    auto maxQuantile = [&](double level) {  // smallest m with P(max <= m) >= level
      int m = 0;
      while (std::pow(boost::math::cdf(one, m), 35) < level) ++m;
      return m;
    };
    auto minQuantile = [&](double level) {  // smallest m with P(min <= m) >= level
      int m = 0;
      while (1 - std::pow(boost::math::cdf(boost::math::complement(one, m)), 35) < level) ++m;
      return m;
    };
    EXPECT_NEAR(simulated.Max.Lo, maxQuantile(0.025), 1);
    EXPECT_NEAR(simulated.Max.Hi, maxQuantile(0.975), 1);
    EXPECT_NEAR(simulated.Min.Lo, minQuantile(0.025), 1);
    EXPECT_NEAR(simulated.Min.Hi, minQuantile(0.975), 1);
  }
}

TEST(FairSimulation, TheHottestOf35In52DrawsTypicallyShows13) {
  const auto ranges = FrequencyExtremes(52, WaitForSimulation::Yes);
  ASSERT_TRUE(ranges);
  EXPECT_TRUE(ranges->Max.Holds(13));
  // Kept by its key: asking again without waiting finds the same figures at once.
  const auto again = FrequencyExtremes(52, WaitForSimulation::No);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Max, ranges->Max);
  EXPECT_EQ(again->Min, ranges->Min);
}

TEST(FairSimulation, AskingWithoutWaitingNeverBlocksAndTheFigureArrives) {
  const int draws = 14279;  // a key nothing else asks for
  const auto first = ConjunctionExtremes(draws, WaitForSimulation::No);
  EXPECT_FALSE(first);  // 14,279 draws take far longer than this call
  const auto waited = ConjunctionExtremes(draws, WaitForSimulation::Yes);
  ASSERT_TRUE(waited);
  EXPECT_LT(waited->Min.Hi, waited->Max.Lo);
}

}  // namespace
}  // namespace kelvask
