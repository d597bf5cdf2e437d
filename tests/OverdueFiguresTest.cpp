/*
 * Checks the overdue scores and the bar heights worked out from them, first on the built-in draws
 * and then on a hand-made history. A lower raw score means a hotter number; scores are shifted so
 * that the hottest is 0, then scaled to pixels.
 */
#include "analyses/OverdueFigures.h"

#include <gtest/gtest.h>

#include "tests/HandMadeHistory.h"

namespace kelvask {
namespace {

TEST(OverdueFigures, BuiltinHottestColdestAndBars) {
  const OverdueScores o = ComputeOverdueScores(DrawHistory::Builtin());
  int hottest = 1, coldest = 1;
  for (int n = 1; n <= 35; ++n) {
    if (o.RawScore[static_cast<std::size_t>(n)] < o.RawScore[static_cast<std::size_t>(hottest)]) hottest = n;
    if (o.RawScore[static_cast<std::size_t>(n)] > o.RawScore[static_cast<std::size_t>(coldest)]) coldest = n;
  }
  EXPECT_EQ(hottest, 4);
  EXPECT_EQ(coldest, 25);
  EXPECT_NEAR(o.RawScore[4], -6.0330, 5e-5);
  EXPECT_NEAR(o.RawScore[25], -1.2047, 5e-5);
  EXPECT_EQ(o.Score[4], 0.0);
  EXPECT_EQ(o.Low, 0.0);
  // High is the coldest score after the shift: -1.2047 + 6.0330 = 4.8283. Times the scale of 68
  // that is 328.3, which gives the bar of 328, a multiple of 4.
  EXPECT_NEAR(o.High, 4.8283, 5e-5);
  EXPECT_EQ(o.Scale, 68);
  EXPECT_EQ(o.Height[25], 328);
  EXPECT_EQ(o.Height[17], 324);
  EXPECT_EQ(o.Height[31], 312);
  EXPECT_EQ(o.Height[4], 0);
  EXPECT_EQ(o.Top[4], 356);
  EXPECT_EQ(o.Top[25], 355 - 328);
  for (int n = 1; n <= 35; ++n) {
    EXPECT_EQ(o.Height[static_cast<std::size_t>(n)] % 4, 0) << n;
    EXPECT_LE(o.Height[static_cast<std::size_t>(n)], 331) << n;
    EXPECT_GE(o.Score[static_cast<std::size_t>(n)], 0.0) << n;
  }
}

TEST(OverdueFigures, AbsentNumbersAreColdestAndBlockFiveWeighsMost) {
  // Rows 1..195 hold only 1..30; 35 is in each of the 13 newest draws; 31..34 are never drawn.
  std::vector<DrawRecord> rows;
  for (int r = 0; r < 195; ++r) {
    // The six draws taken in turn run from 1..5 to 26..30 and share no number, so 31 to 35 stay
    // absent from these rows.
    const int k = r % 6;
    rows.push_back(MakeDraw(5 * k + 1, 5 * k + 2, 5 * k + 3, 5 * k + 4, 5 * k + 5));
  }
  for (int r = 0; r < 13; ++r) rows.push_back(MakeDraw(1, 2, 3, 4, 35));
  const OverdueScores o = ComputeOverdueScores(HistoryEndingWith(rows));
  // A block without the number adds its weight over 195; blocks 1 to 4 weigh 10 together and block
  // 5 weighs 5.
  EXPECT_NEAR(o.RawScore[34], 15.0 / 195, 1e-12);  // the highest raw score possible
  // Blocks 1..4 give 10/195; block 5 alone takes about 9.26.
  EXPECT_NEAR(o.RawScore[35], 10.0 / 195 - 5 * (13.0 / 7 - 1.0 / 195), 1e-12);
  int tallest = 1;
  for (int n = 1; n <= 35; ++n)
    if (o.Height[static_cast<std::size_t>(n)] > o.Height[static_cast<std::size_t>(tallest)]) tallest = n;
  // 31 to 34 tie and the strict comparison keeps the first tallest, so heights are compared, not
  // numbers.
  EXPECT_EQ(o.Height[34], o.Height[static_cast<std::size_t>(tallest)]);
  for (int n = 31; n <= 33; ++n) EXPECT_EQ(o.Height[static_cast<std::size_t>(n)], o.Height[34]) << n;
}

}  // namespace
}  // namespace kelvask
