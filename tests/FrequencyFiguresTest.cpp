#include "analyses/FrequencyFigures.h"

#include <gtest/gtest.h>

#include "tests/HandMadeHistory.h"

namespace kelvask {
namespace {

struct ScaleRow {
  int Window, Highest, Lowest, PixelsPerCount, LabelStep;
};

TEST(FrequencyFigures, BuiltinHistoryGivesTheKnownScales) {
  constexpr ScaleRow kRows[] = {
      {1, 49, 20, 11, 2}, {2, 25, 9, 20, 1}, {3, 15, 3, 27, 1}, {4, 9, 1, 41, 1}, {5, 5, 0, 66, 1},
  };
  const auto history = DrawHistory::Builtin();
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.Window);
    const NumberCounts counts = CountNumbers(history, WindowStart[static_cast<std::size_t>(row.Window)]);
    int total = 0;
    for (int n = 1; n <= 35; ++n) total += counts[static_cast<std::size_t>(n)];
    EXPECT_EQ(total, 5 * WindowLength[static_cast<std::size_t>(row.Window)]);
    const FrequencyScale scale = ScaleFrequencyChart(counts);
    EXPECT_EQ(scale.Highest, row.Highest);
    EXPECT_EQ(scale.Lowest, row.Lowest);
    EXPECT_EQ(scale.PixelsPerCount, row.PixelsPerCount);
    EXPECT_EQ(scale.LabelStep, row.LabelStep);
  }
}

TEST(FrequencyFigures, CountsOnlyTheRowsOfTheWindow) {
  // The newest 13 rows all hold 35 and never 34; the filler before them holds both.
  std::vector<DrawRecord> newest(13, MakeDraw(1, 2, 3, 4, 35));
  const auto history = HistoryEndingWith(newest);
  const NumberCounts last13 = CountNumbers(history, 196);
  EXPECT_EQ(last13[35], 13);  // drawn in every draw of the window
  EXPECT_EQ(last13[34], 0);   // drawn in none
  EXPECT_EQ(last13[1], 13);
  EXPECT_EQ(last13[5], 0);
  const FrequencyScale scale = ScaleFrequencyChart(last13);
  EXPECT_EQ(scale.Highest, 13);
  EXPECT_EQ(scale.Lowest, 0);
  EXPECT_EQ(scale.PixelsPerCount, 25);  // Trunc(331 / 13)
  EXPECT_EQ(scale.LabelStep, 1);
  EXPECT_EQ(FrequencyBarTop(13, scale), 355 - 325);

  EXPECT_EQ(CountNumbers(history, 209), NumberCounts{});  // a window past row 208 counts nothing
}

NumberCounts CountsWithSpread(int lowest, int spread) {
  NumberCounts counts{};
  for (int n = 1; n <= 35; ++n) counts[static_cast<std::size_t>(n)] = lowest + (n == 7 ? spread : 0);
  return counts;
}

TEST(FrequencyFigures, PixelsAndLabelStepAtTheirEdges) {
  struct Row {
    int Lowest, Spread, Highest, PixelsPerCount, LabelStep;
  };
  constexpr Row kRows[] = {
      {20, 20, 40, 16, 2},    // 16 pixels a step: every second value labelled
      {20, 19, 39, 17, 1},    // 17 pixels: every value labelled
      {0, 41, 41, 8, 3},      // Trunc(331 / 41) = 8
      {0, 165, 165, 2, 9},    // 331 / 165 just above 2
      {0, 166, 166, 1, 17},   // 331 / 166 just below 2
      {0, 208, 208, 1, 17},   // the largest spread of a window
      {0, 0, 1, 331, 1},      // nothing counted: Highest is never below 1
      {4, 0, 4, 331, 1},      // equal counts: scaled as a spread of one, no division by zero
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(testing::Message() << "lowest " << row.Lowest << " spread " << row.Spread);
    const FrequencyScale scale = ScaleFrequencyChart(CountsWithSpread(row.Lowest, row.Spread));
    EXPECT_EQ(scale.Lowest, row.Lowest);
    EXPECT_EQ(scale.Highest, row.Highest);
    EXPECT_EQ(scale.PixelsPerCount, row.PixelsPerCount);
    EXPECT_EQ(scale.LabelStep, row.LabelStep);
    EXPECT_LE((scale.Highest - scale.Lowest) * scale.PixelsPerCount, 331);
  }
}

TEST(FrequencyFigures, BarAtLowestIsAStub) {
  const FrequencyScale scale = ScaleFrequencyChart(CountsWithSpread(20, 29));
  EXPECT_EQ(FrequencyBarTop(20, scale), 356);
  EXPECT_EQ(FrequencyBarTop(21, scale), 355 - 11);
  EXPECT_EQ(FrequencyBarTop(49, scale), 355 - 319);
}

}  // namespace
}  // namespace kelvask
