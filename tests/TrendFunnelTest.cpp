#include "statistics/TrendFunnel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/FairHistories.h"

namespace kelvask {
namespace {

TEST(TrendFunnel, HalfWidthIsNinetyFivePercentOfTheLevelsSpread) {
  EXPECT_DOUBLE_EQ(TrendFunnelHalfWidth(0), 0);
  EXPECT_NEAR(TrendFunnelHalfWidth(1), 1.959964 * 7.7 * std::sqrt(6.0 / 49), 1e-5);
  EXPECT_NEAR(TrendFunnelHalfWidth(400), 20 * TrendFunnelHalfWidth(1), 1e-9);
}

// Fair lines of 600 draws (in tenths of a pixel, as the graph holds them) end outside the
// funnel about 5% of the time, at 100 draws as at 600.
TEST(TrendFunnel, FairLinesLeaveTheFunnelAtAboutFivePercent) {
  FairMachine machine(10);
  constexpr int kLines = 2000;
  int outside100 = 0, outside600 = 0;
  for (int l = 0; l < kLines; ++l) {
    int tenths = 0, d = 0;
    for (const auto& draw : FairHistory(machine, 600)) {
      tenths += draw[0] == 1 ? -66 : 11;
      ++d;
      if (d == 100) outside100 += std::abs(tenths) / 10.0 > TrendFunnelHalfWidth(100);
    }
    outside600 += std::abs(tenths) / 10.0 > TrendFunnelHalfWidth(600);
  }
  EXPECT_TRUE(WithinSamplingError(outside100, kLines, 0.05)) << outside100;
  EXPECT_TRUE(WithinSamplingError(outside600, kLines, 0.05)) << outside600;
}

}  // namespace
}  // namespace kelvask
