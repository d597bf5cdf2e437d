/*
 * Checks how often other numbers are drawn together with a tested number, how those counts are
 * scaled for the chart, and which number a click belongs to. CountConjunctions reads the draws
 * from a starting row onward, ScaleConjunctionChart derives a scale from its result, and
 * ConjunctionBarTop turns a count and that scale into a y position. Hand-made histories force the
 * cases that real draws seldom give, such as equal counts or a number that is never drawn.
 */
#include "analyses/ConjunctionFigures.h"

#include <gtest/gtest.h>


#include "tests/HandMadeHistory.h"

namespace kelvask {
namespace {

// Index 0 belongs to no number and is left out. The tested number may stay in the sum because its
// own count is 0.
int SumOfOthers(const ConjunctionCounts& counts) {
  int sum = 0;
  for (int n = 1; n <= 35; ++n) sum += counts.Count[static_cast<std::size_t>(n)];
  return sum;
}

TEST(ConjunctionFigures, BuiltinNumber23InTheLast13Draws) {
  const ConjunctionCounts counts = CountConjunctions(DrawHistory::Builtin(), 196, 23);
  EXPECT_EQ(counts.Drawn, 4);
  EXPECT_EQ(counts.Count[23], 0);
  int ones = 0, zeros = 0;
  for (int n = 1; n <= 35; ++n) {
    if (n == 23) continue;
    const int c = counts.Count[static_cast<std::size_t>(n)];
    if (n == 8 || n == 35) {
      EXPECT_EQ(c, 2) << n;
    } else if (c == 1) {
      ++ones;
    } else if (c == 0) {
      ++zeros;
    } else {
      ADD_FAILURE() << n << " has count " << c;
    }
  }
  // The parts agree: 4 draws with 4 other numbers each make 16, which is 2 counts of 2 plus 12 of
  // 1, and 2 + 12 + 20 covers the 34 others.
  EXPECT_EQ(ones, 12);
  EXPECT_EQ(zeros, 20);
  const ConjunctionScale scale = ScaleConjunctionChart(counts, 23);
  EXPECT_EQ(scale.MaxCount, 2);
  EXPECT_EQ(scale.MinCount, 0);
  // Trunc(317 / 2) is 158 pixels a count, so a count of 2 tops out at 355 - 2 * 158 = 39.
  EXPECT_EQ(scale.Scale, 158);
  EXPECT_EQ(scale.TickStep, 1);
  EXPECT_EQ(ConjunctionBarTop(2, scale), 39);
  EXPECT_EQ(ConjunctionBarTop(0, scale), 356);
}

// A draw has five numbers, so each draw holding the tested one adds exactly four to the others.
TEST(ConjunctionFigures, OthersAddUpToFourTimesDrawnInEveryWindow) {
  const auto history = DrawHistory::Builtin();
  for (int w = 1; w <= 5; ++w)
    for (int t = 1; t <= 35; ++t) {
      const ConjunctionCounts counts = CountConjunctions(history, WindowStart[static_cast<std::size_t>(w)], t);
      ASSERT_EQ(SumOfOthers(counts), 4 * counts.Drawn) << "window " << w << " number " << t;
      ASSERT_LE(counts.Drawn, WindowLength[static_cast<std::size_t>(w)]);
    }
}

TEST(ConjunctionFigures, TestedNumberInNoDrawGivesTheFlatDefaultScale) {
  std::vector<DrawRecord> newest(13, MakeDraw(1, 2, 3, 4, 5));
  const ConjunctionCounts counts = CountConjunctions(HistoryEndingWith(newest), 196, 35);
  EXPECT_EQ(counts.Drawn, 0);
  EXPECT_EQ(SumOfOthers(counts), 0);
  const ConjunctionScale scale = ScaleConjunctionChart(counts, 35);
  // The highest count is kept at 1 or more, which gives a spread of 1 and never a division by 0.
  EXPECT_EQ(scale.MaxCount, 1);
  EXPECT_EQ(scale.MinCount, 0);
  EXPECT_EQ(scale.Scale, 317);
  EXPECT_EQ(scale.TickStep, 1);
  EXPECT_EQ(CountConjunctions(HistoryEndingWith(newest), 209, 1).Drawn, 0);  // past row 208: nothing
}

TEST(ConjunctionFigures, TestedNumberInEveryDrawOfTheWindow) {
  // 3 in all 13 newest draws, with 1 and 2 each time and 4 and 5 in turn with 6.
  std::vector<DrawRecord> newest;
  // Odd i occurs 6 times and even i 7 times, hence 6 for number 4 and 7 for number 6, while 5 is
  // in both draws and reaches 13.
  for (int i = 0; i < 13; ++i) newest.push_back(i % 2 ? MakeDraw(1, 2, 3, 4, 5) : MakeDraw(1, 2, 3, 5, 6));
  const ConjunctionCounts counts = CountConjunctions(HistoryEndingWith(newest), 196, 3);
  EXPECT_EQ(counts.Drawn, 13);
  EXPECT_EQ(counts.Count[1], 13);
  EXPECT_EQ(counts.Count[4], 6);
  EXPECT_EQ(counts.Count[5], 13);
  EXPECT_EQ(counts.Count[6], 7);
  const ConjunctionScale scale = ScaleConjunctionChart(counts, 3);
  EXPECT_EQ(scale.MaxCount, 13);
  EXPECT_EQ(scale.MinCount, 0);
  EXPECT_EQ(scale.Scale, 24);     // Trunc(317 / 13)
  EXPECT_EQ(scale.TickStep, 1);   // Trunc(16 / 24) + 1
}

TEST(ConjunctionFigures, EqualCountsAreScaledAsASpreadOfOne) {
  // 17 draws with 4 partners each make 68, shared evenly as 2 for each of the 34 others.
  const ConjunctionCounts counts = CountConjunctions(HistoryEndingWith(EvenConjunctionsWith35()), 183, 35);
  EXPECT_EQ(counts.Drawn, 17);
  for (int n = 1; n <= 34; ++n) ASSERT_EQ(counts.Count[static_cast<std::size_t>(n)], 2) << n;
  const ConjunctionScale scale = ScaleConjunctionChart(counts, 35);
  EXPECT_EQ(scale.MaxCount, 2);
  EXPECT_EQ(scale.MinCount, 2);
  EXPECT_EQ(scale.Scale, 317);
  EXPECT_EQ(scale.TickStep, 1);
  // Bars are measured from the lowest count, so 2 with a minimum of 2 is only a stub.
  EXPECT_EQ(ConjunctionBarTop(2, scale), 356);
}

// Strips are 16 pixels wide from x 60, so x 413 gives 353 / 16 = 22, plus 1 is 23. Both ends of x
// 60..619 and y 31..392 are accepted.
TEST(ConjunctionFigures, ClickStripsAndTheSensitiveArea) {
  struct Row {
    int X, Y;
    bool Accepted;
    int Number;  // when accepted
  };
  constexpr Row kRows[] = {
      {60, 200, true, 1},   {75, 200, true, 1},   {76, 200, true, 2},   {619, 200, true, 35},
      {604, 31, true, 35},  {603, 392, true, 34}, {413, 357, true, 23}, {416, 100, true, 23},
      {59, 200, false, 0},  {620, 200, false, 0}, {300, 30, false, 0},  {300, 393, false, 0},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(testing::Message() << row.X << "," << row.Y);
    EXPECT_EQ(ConjunctionClickAccepted(row.X, row.Y), row.Accepted);
    if (row.Accepted) {
      EXPECT_EQ(ConjunctionNumberAt(row.X), row.Number);
    }
  }
}

}  // namespace
}  // namespace kelvask
