#include "archive/TrendFigures.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "history/Calendar.h"
#include "tests/ArchiveHistories.h"
#include "tests/ShellFixture.h"

namespace kelvask {
namespace {

struct SpanCase {
  int Start, DrawCount;
  const char* Text;
  int Span, End;
};

TEST(TrendFigures, SpanTextsAndEndDraw) {
  constexpr SpanCase cases[] = {
      {0, 455, "455  Draws", 455, 454},    {454, 455, "1 Draw", 1, 454},     {453, 455, "2  Draws", 2, 454},
      {0, 14280, "600  Draws", 600, 599},  {13679, 14280, "600  Draws", 600, 14278},
      {13680, 14280, "600  Draws", 600, 14279}, {13681, 14280, "599  Draws", 599, 14279},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Start);
    EXPECT_EQ(TrendSpanText(c.Start, c.DrawCount), c.Text);
    EXPECT_EQ(TrendSpan(c.Start, c.DrawCount), c.Span);
    EXPECT_EQ(TrendEndDraw(c.Start, c.DrawCount), c.End);
  }
}

TEST(TrendFigures, NumberFiveFromTheFirstDraw) {
  const auto history = DrawHistory::Builtin();
  const auto line = TrendLine(history, 0, 455, 5);
  ASSERT_EQ(line.size(), 456u);  // the start and 455 segments
  EXPECT_EQ(line[0], (TrendPoint{7, 220}));
  EXPECT_EQ(line[1], (TrendPoint{8, 213}));
  EXPECT_EQ(line[2], (TrendPoint{9, 206}));
  EXPECT_EQ(line[3], (TrendPoint{10, 207}));
  EXPECT_EQ(line.back().X, 462);
}

// Six misses and one hit come back to the zero line exactly; ten misses land on 231. A
// floating running sum would put both a pixel higher.
TEST(TrendFigures, WholeLevelsAreExact) {
  std::vector<DrawRecord> archive = GeneratedDraws(208);
  const DrawRecord without{{1, 2, 3, 4, 5}}, with{{6, 7, 8, 9, 10}};
  for (int d = 0; d < 17; ++d) archive[static_cast<std::size_t>(d)] = d == 6 ? with : without;
  const auto line = TrendLine(HistoryOf(archive), 0, 208, 9);
  EXPECT_EQ(line[7], (TrendPoint{14, 220}));   // 220 + 6 x 1.1 - 6.6
  EXPECT_EQ(line[17], (TrendPoint{24, 231}));  // ten more misses
}

TEST(TrendFigures, LastDrawAloneIsOneSegment) {
  const auto history = DrawHistory::Builtin();  // draw 454: 8 15 16 23 25
  const auto hit = TrendLine(history, 454, 455, 8);
  ASSERT_EQ(hit.size(), 2u);
  EXPECT_EQ(hit[1], (TrendPoint{8, 213}));
  const auto miss = TrendLine(history, 454, 455, 9);
  EXPECT_EQ(miss[1], (TrendPoint{8, 221}));
}

TEST(TrendFigures, BuiltinLineStaysWithinItsBandForEveryNumber) {
  const auto history = DrawHistory::Builtin();
  for (int number = 1; number <= 35; ++number) {
    const auto line = TrendLine(history, 0, 455, number);
    for (const auto& p : line) {
      ASSERT_GE(p.Y, 85) << number;
      ASSERT_LE(p.Y, 367) << number;
    }
  }
}

TEST(TrendFigures, AtMost600DrawsAreShown) {
  const auto history = GeneratedHistory(2000);
  const auto line = TrendLine(history, 100, 2000, 17);
  ASSERT_EQ(line.size(), 601u);
  EXPECT_EQ(line.back().X, 607);
  EXPECT_EQ(DateText(TrendEndDraw(100, 2000)), DateText(699));
}

}  // namespace
}  // namespace kelvask
