#include "analyses/RecentChance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "archive/ArchiveChance.h"
#include "statistics/TrendFunnel.h"

namespace kelvask {
namespace {

TEST(RecentChance, OverdueReferenceAgreesWithItsExactMean) {
  // Blocks of 104, 52, 26, 13 and 13 draws: 15/195 - (1 + 2 + 3 + 4)/7 - 5 (13/7)/7.
  EXPECT_NEAR(ExpectedOverdueScore(), 15.0 / 195 - 10.0 / 7 - 65.0 / 49, 1e-12);
  const auto ref = OverdueViewChance(DrawHistory::Builtin(), WaitForSimulation::Yes);
  ASSERT_TRUE(ref.Ready);
  EXPECT_TRUE(ref.Figure.Band.Holds(ref.Figure.Expected));
  EXPECT_LT(ref.Figure.MinBand->Hi, ref.Figure.Band.Lo + 1);  // the hottest of 35 lies low
  EXPECT_GT(ref.Figure.MaxBand->Lo, ref.Figure.Expected);
  EXPECT_NEAR(ref.Hottest, -6.0330, 5e-5);  // number 4 of the built-in history
  EXPECT_NEAR(ref.Coldest, -1.2047, 5e-5);  // number 25
}

TEST(RecentChance, ViewReferencesReadTheViewsOwnFigures) {
  const auto history = DrawHistory::Builtin();
  const auto conjunction = ConjunctionViewChance(history, 5, 23, WaitForSimulation::Yes);
  EXPECT_EQ(conjunction.Drawn, 4);
  EXPECT_EQ(conjunction.Highest, 2);
  EXPECT_EQ(conjunction.Lowest, 0);
  const auto regression = RegressionViewChance(history, 1);
  EXPECT_EQ(regression.Appearances[5], 0);  // 1 is not in the 13 newest draws
  EXPECT_EQ(regression.Windows[5].Test.P, 1.0);
  const auto skips = SkippingViewChance(history, 5, 23);
  EXPECT_NEAR(skips.Expected[0], 4.0 / 7, 1e-12);  // four skips counted in the 13-draw window
  EXPECT_FALSE(skips.Test);
  const auto chart = FreqChartViewChance(history, 454, WaitForSimulation::Yes);
  EXPECT_EQ(chart.Draws, 455);
  EXPECT_EQ(chart.Highest, 82);
  EXPECT_EQ(chart.Lowest, 47);
  const auto trend = TrendViewChance(history, 454, 455, 8);  // the last draw holds 8
  EXPECT_EQ(trend.Draws, 1);
  EXPECT_NEAR(trend.Level, 6.6, 1e-12);
  EXPECT_DOUBLE_EQ(trend.HalfWidth, TrendFunnelHalfWidth(1));
  // A span reaching past either end of the history counts the draws it holds, no others.
  for (const auto& [start, count] : {std::pair{454, 10'000}, std::pair{-5, 455}, std::pair{455, 455}}) {
    const auto clipped = TrendViewChance(history, start, count, 8);
    const auto held = TrendViewChance(history, std::clamp(start, 0, 455), 455, 8);
    EXPECT_EQ(clipped.Draws, held.Draws) << start << " " << count;
    EXPECT_DOUBLE_EQ(clipped.Level, held.Level) << start << " " << count;
  }
}

}  // namespace
}  // namespace kelvask
