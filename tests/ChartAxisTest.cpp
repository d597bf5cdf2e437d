#include <gtest/gtest.h>

#include "analyses/ChartLabels.h"
#include "analyses/FrequencyFigures.h"
#include "charts/ChartAxis.h"
#include "charts/CountScale.h"

namespace kelvask {
namespace {

// Counts 11..45 for numbers 1..35, and a value at index 0 that must never be read.
NumberCounts Rising() {
  NumberCounts counts{};
  counts[0] = -100;
  for (int n = 1; n <= 35; ++n) counts[static_cast<std::size_t>(n)] = 10 + n;
  return counts;
}

TEST(CountExtremes, LeavesOutTheSkippedNumberAndNeverReadsIndexZero) {
  NumberCounts counts = Rising();
  const struct {
    int Skipped, Lowest, Highest;
  } cases[] = {{0, 11, 45}, {1, 12, 45}, {35, 11, 44}, {17, 11, 45}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Skipped);
    const CountRange range = CountExtremes(counts, c.Skipped);
    EXPECT_EQ(range.Lowest, c.Lowest);
    EXPECT_EQ(range.Highest, c.Highest);
  }
  // The conjunction chart leaves out the tested number, whose count is 0 by construction.
  counts[23] = 0;
  EXPECT_EQ(CountExtremes(counts, 23).Lowest, 11);
  EXPECT_EQ(CountExtremes(counts).Lowest, 0);
}

TEST(CountExtremes, TheSentinelsStandWhenNoCountPassesThem) {
  NumberCounts huge{};
  huge.fill(40000);
  EXPECT_EQ(CountExtremes(huge).Lowest, 32000) << "the least count starts at 32000";
  EXPECT_EQ(CountExtremes(huge).Highest, 40000);
  const NumberCounts none{};
  EXPECT_EQ(CountExtremes(none).Lowest, 0);
  EXPECT_EQ(CountExtremes(none).Highest, 1) << "the most count is at least 1";
}

TEST(ScaleCounts, NoSpreadIsScaledAsASpreadOfOne) {
  NumberCounts equal{};
  equal.fill(4);
  const CountScale flat = ScaleCounts(equal, 331);
  EXPECT_EQ(flat.PixelsPerCount, 331);
  EXPECT_EQ(flat.LabelStep, 1);
  const CountScale wide = ScaleCounts(Rising(), 17);  // 34 counts over 17 pixels
  EXPECT_EQ(wide.PixelsPerCount, 1) << "never below one pixel a count";
  EXPECT_EQ(wide.LabelStep, 17);
  EXPECT_EQ(ScaleCounts(Rising(), 317, 35).PixelsPerCount, 317 / 33);
}

TEST(ChartAxis, BarTopsAndPlaces) {
  EXPECT_EQ(BarTop(0), 356) << "a stub on the axis";
  EXPECT_EQ(BarTop(1), 354);
  EXPECT_EQ(BarTop(331), 24);
  EXPECT_EQ(NumberLabelX(1), 61);
  EXPECT_EQ(NumberBarX(35), 609);
}

// A window number outside 1..5 (or 1..6) draws no title and counts no draw, instead of
// reading past the tables.
TEST(ChartLabels, WindowNumbersOutsideTheirRangeDrawAndCountNothing) {
  EXPECT_EQ(PastDrawsTitle(1), "Past 208 Draws");
  EXPECT_EQ(PastDrawsTitle(5), "Past 13 Draws");
  for (int outside : {-1, 0, 6, 7, 1000}) {
    SCOPED_TRACE(outside);
    EXPECT_EQ(PastDrawsTitle(outside), "");
    EXPECT_EQ(TestedWindowStart(outside), kRecentRows);
  }
  EXPECT_EQ(TestedWindowStart(1), 1);
  EXPECT_EQ(TestedWindowStart(5), 196);
  EXPECT_EQ(CountNumbers(DrawHistory::Builtin(), TestedWindowStart(0)), NumberCounts{});
}

}  // namespace
}  // namespace kelvask
