#include "archive/FreqChartFigures.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/ArchiveHistories.h"
#include "support/ShellFixture.h"

namespace kelvask {
namespace {

TEST(FreqChartFigures, FirstDrawAlone) {
  const auto history = DrawHistory::Builtin();
  const ArchiveCounts counts = CountToDraw(history, 0);
  for (int n = 1; n <= 35; ++n) {
    const bool drawn = n == 5 || n == 11 || n == 12 || n == 25 || n == 30;
    EXPECT_EQ(counts[static_cast<std::size_t>(n)], drawn ? 1 : 0) << n;
  }
  const FreqChartScale scale = ScaleFreqChart(counts);
  EXPECT_EQ(scale.Highest, 1);
  EXPECT_EQ(scale.Lowest, 0);
  EXPECT_DOUBLE_EQ(scale.BarScale(), 331.0);
  EXPECT_EQ(scale.LabelStep, 1);
  const auto ticks = FreqAxisTicks(scale);
  ASSERT_EQ(ticks.size(), 1u);
  EXPECT_EQ(ticks[0].Level, 331);  // label 1 at y = 16, long tick at y = 24
  EXPECT_EQ(ticks[0].Value, 1);
  EXPECT_TRUE(ticks[0].Labelled);
  EXPECT_EQ(FreqBarTop(1, scale), 24);
  EXPECT_EQ(FreqBarTop(0, scale), 356);
}

TEST(FreqChartFigures, WholeBuiltinHistory) {
  const auto history = DrawHistory::Builtin();
  const FreqChartScale scale = ScaleFreqChart(CountToDraw(history, 454));
  EXPECT_EQ(scale.Highest, 82);
  EXPECT_EQ(scale.Lowest, 47);
  EXPECT_NEAR(scale.BarScale(), 9.457, 0.001);
  EXPECT_EQ(scale.LabelStep, 2);
  const auto ticks = FreqAxisTicks(scale);
  ASSERT_EQ(ticks.size(), 35u);
  for (std::size_t k = 0; k < ticks.size(); ++k) {
    EXPECT_EQ(ticks[k].Value, 48 + static_cast<int>(k));
    EXPECT_EQ(ticks[k].Labelled, ticks[k].Value % 2 == 0);
    EXPECT_EQ(ticks[k].Level, 331 * static_cast<int>(k + 1) / 35);
  }
  EXPECT_EQ(355 - ticks.back().Level, 24);  // the tick of 82
  EXPECT_EQ(FreqBarTop(82, scale), 24);
}

// Every number drawn `lowest` times, except 35, drawn `spread` times more.
ArchiveCounts CountsWithSpread(int lowest, int spread) {
  ArchiveCounts counts{};
  for (int n = 1; n <= 35; ++n) counts[static_cast<std::size_t>(n)] = lowest + (n == 35 ? spread : 0);
  return counts;
}

// For every spread the built-in history and imported results can give, bar heights,
// LabelStep and the tick levels are the exact truncations, the top tick included.
TEST(FreqChartFigures, ExactHeightsForEverySpread) {
  for (int spread = 1; spread <= 3310; ++spread) {
    const FreqChartScale scale = ScaleFreqChart(CountsWithSpread(40, spread));
    ASSERT_EQ(scale.LabelStep, 16 * spread / 331 + 1) << spread;
    ASSERT_EQ(FreqBarHeight(40 + spread, scale), 331) << spread;
    ASSERT_EQ(FreqBarHeight(40 + spread / 2, scale), 331 * (spread / 2) / spread) << spread;
    const auto ticks = FreqAxisTicks(scale);
    for (const auto& tick : ticks) {
      ASSERT_EQ(tick.Level, 331 * (tick.Value - 40) / spread) << spread;
      ASSERT_LT(tick.Level, 335);
    }
    ASSERT_GE(ticks.size(), static_cast<std::size_t>(spread));
    ASSERT_EQ(ticks[static_cast<std::size_t>(spread - 1)].Level, 331) << spread;  // the top count
  }
}

// A spread above 3310 keeps the scale at 0.1 pixel per count.
TEST(FreqChartFigures, WideSpreadKeepsATenthOfAPixelPerCount) {
  const FreqChartScale scale = ScaleFreqChart(CountsWithSpread(0, 4000));
  EXPECT_DOUBLE_EQ(scale.BarScale(), 0.1);
  EXPECT_EQ(scale.LabelStep, 161);
  EXPECT_EQ(FreqBarHeight(4000, scale), 400);  // past the axis top; the canvas clips the bar
  EXPECT_EQ(FreqBarHeight(19, scale), 1);
  const auto ticks = FreqAxisTicks(scale);
  EXPECT_EQ(ticks.size(), 3349u);  // counts 1..3349 reach levels 0..334
  EXPECT_EQ(ticks.back().Level, 334);
}

// Equal counts (no spread) are drawn as a spread of one count: every bar a stub, no guide,
// the common count at the base and one labelled tick above it.
TEST(FreqChartFigures, EqualCountsDrawAsASpreadOfOne) {
  std::vector<DrawRecord> week;
  for (int k = 0; k < 7; ++k) {
    DrawRecord r;
    for (int i = 0; i < 5; ++i) r.Numbers[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(5 * k + i + 1);
    week.push_back(r);
  }
  std::vector<DrawRecord> archive;
  for (int i = 0; i < 30; ++i) archive.insert(archive.end(), week.begin(), week.end());
  const DrawHistory history = HistoryOf(archive);
  const ArchiveCounts counts = CountToDraw(history, 13);  // two full weeks: every number twice
  for (int n = 1; n <= 35; ++n) ASSERT_EQ(counts[static_cast<std::size_t>(n)], 2);
  const FreqChartScale scale = ScaleFreqChart(counts);
  EXPECT_EQ(scale.Lowest, 2);
  EXPECT_EQ(scale.Highest, 2);
  EXPECT_DOUBLE_EQ(scale.BarScale(), 331.0);
  EXPECT_EQ(scale.LabelStep, 1);
  EXPECT_EQ(FreqBarTop(2, scale), 356);
  const auto ticks = FreqAxisTicks(scale);
  ASSERT_EQ(ticks.size(), 1u);
  EXPECT_EQ(ticks[0].Value, 3);
  EXPECT_EQ(ticks[0].Level, 331);
}

TEST(FreqChartFigures, CountStopsAtTheSelectedDraw) {
  const auto history = GeneratedHistory(14280);
  const ArchiveCounts all = CountToDraw(history, 14279);
  int total = 0;
  for (int n = 1; n <= 35; ++n) total += all[static_cast<std::size_t>(n)];
  EXPECT_EQ(total, 5 * 14280);
  const ArchiveCounts some = CountToDraw(history, 99);
  total = 0;
  for (int n = 1; n <= 35; ++n) total += some[static_cast<std::size_t>(n)];
  EXPECT_EQ(total, 500);
}

bool Traced(const std::vector<std::string>& trace, const std::string& line) {
  return std::find(trace.begin(), trace.end(), line) != trace.end();
}

// Opens the chart to `draw` and returns its window with the trace of its first paint.
TWindow& OpenChart(ShellFixture& f, int draw, std::vector<std::string>& trace) {
  TWindow& date = f.OpenFromMain(CommandId::OpenChartDate);
  f.app.State.SelectedDraw = draw;
  f.host.ClickButton(date, CommandId::OpenSubWindow);
  TWindow& chart = f.Active();
  chart.Surface().SetTrace(&trace);
  chart.PaintPass(PassKind::Paint, true);
  chart.Surface().SetTrace(nullptr);
  return chart;
}

TEST(FreqChartWindow, FirstDrawPicture) {
  ShellFixture f;
  std::vector<std::string> trace;
  TWindow& chart = OpenChart(f, 0, trace);
  EXPECT_EQ(f.app.State.ViewState, View::FreqChart);
  const Canvas& c = chart.Surface();
  EXPECT_TRUE(Traced(trace, "PutText 3 16 4 \"   1\""));
  EXPECT_TRUE(Traced(trace, "DrawLine 35 24 39 24 solid 1 Purple"));
  EXPECT_TRUE(Traced(trace, "PutText 3 355 4 \"   0\""));
  EXPECT_TRUE(Traced(trace, "PutText 51 415 38 \"Saturday April 11, 1992       (1 Draw)\""));
  EXPECT_TRUE(c.Is(16 * 5 + 49, 25, Colour::Purple));     // the bar of 5 reaches y = 24
  EXPECT_TRUE(c.Is(16 * 5 + 49, 200, Colour::Purple));
  EXPECT_TRUE(c.Is(16 * 1 + 49, 355, Colour::Purple));    // 1 is a stub below the base line
  EXPECT_TRUE(c.Is(16 * 1 + 49, 354, Colour::LightGray));
  EXPECT_TRUE(c.Is(16 * 35 + 49, 100, Colour::LightGray));
}

TEST(FreqChartWindow, WholeBuiltinHistoryPicture) {
  ShellFixture f;
  std::vector<std::string> trace;
  TWindow& chart = OpenChart(f, 454, trace);
  EXPECT_TRUE(Traced(trace, "DrawLine 35 24 39 24 solid 1 Purple"));  // the long tick of 82
  EXPECT_TRUE(Traced(trace, "PutText 3 16 4 \"  82\""));
  EXPECT_TRUE(Traced(trace, "PutText 3 355 4 \"  47\""));
  EXPECT_TRUE(Traced(trace, "PutText 51 415 41 \"Monday February 17, 1997      (455 Draws)\""));
  EXPECT_TRUE(chart.Surface().Is(40, 200, Colour::Green));  // the count axis
}

// Equal counts: every bar a stub, no guide lines anywhere, the common count labelled at the
// base and the next count at the top.
TEST(FreqChartWindow, EqualCountsPicture) {
  std::vector<DrawRecord> archive;
  for (int i = 0; i < 210; ++i) {
    DrawRecord r;
    for (int j = 0; j < 5; ++j) r.Numbers[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(5 * (i % 7) + j + 1);
    archive.push_back(r);
  }
  ShellFixture f(HistoryOf(archive));
  std::vector<std::string> trace;
  TWindow& chart = OpenChart(f, 13, trace);
  const Canvas& c = chart.Surface();
  for (int n = 1; n <= 35; ++n) {
    EXPECT_TRUE(c.Is(16 * n + 49, 355, Colour::Purple)) << n;
    EXPECT_TRUE(c.Is(16 * n + 49, 354, Colour::LightGray)) << n;
  }
  for (int y = 0; y < Canvas::Height; ++y)
    for (int x = 0; x < Canvas::Width; ++x) ASSERT_FALSE(c.Is(x, y, Colour::Magenta)) << x << "," << y;
  EXPECT_TRUE(Traced(trace, "PutText 3 355 4 \"   2\""));
  EXPECT_TRUE(Traced(trace, "PutText 3 16 4 \"   3\""));
}

}  // namespace
}  // namespace kelvask
