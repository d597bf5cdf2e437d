/*
 * Checks the trend line twice: first as figures, then as the drawing calls and pixels of its
 * window. The line starts at (7, 220), and each draw moves it one pixel right, 6.6 pixels up if
 * the tested number was drawn and 1.1 down if not. The window tests set the number and start draw
 * in the shared app state, open the graph through the date window and record its paint as text.
 * They then pick out the trend line by its pen, so a changed pen breaks them even where the
 * geometry is right.
 */
#include "archive/TrendFigures.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "history/Calendar.h"
#include "support/ArchiveHistories.h"
#include "support/ShellFixture.h"

namespace kelvask {
namespace {

// Start is a zero-based draw index and End the index of the last draw shown, so End = Start + Span
// - 1.
struct SpanCase {
  int Start, DrawCount;
  const char* Text;
  int Span, End;
};

TEST(TrendFigures, SpanTextsAndEndDraw) {
  // The span is the smaller of 600 and DrawCount - Start. With 14280 draws, start 13680 is the
  // last that fills 600 and ends on draw 14279; 13681 leaves 599. The text has two spaces before
  // the plural and one before the singular.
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
  // In tenths the level goes 2200, 2134, 2068 after two hits, then 2079 after a miss. Dropping the
  // tenths gives 220, 213, 206 and 207.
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
  // Draws 0 to 5 miss 9, draw 6 hits and draws 7 to 16 miss. Point k is the level after k draws,
  // so index 7 follows the hit and index 17 the ten misses.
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
  // A miss gives 221.1, which is plotted at 221.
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
  // The 600th segment ends at 7 + 600, although 1900 draws remain from the start.
  EXPECT_EQ(line.back().X, 607);
  EXPECT_EQ(DateText(TrendEndDraw(100, 2000)), DateText(699));
}

// Opens the trend graph from `start` for `number`, tracing its paint.
TWindow& OpenTrend(ShellFixture& f, int start, int number, std::vector<std::string>& trace) {
  // Number and start draw must both be in the state before the button click opens the graph; the
  // start is set once the date window is open.
  f.app.State.TestedNumber = number;
  TWindow& date = f.OpenFromMain(CommandId::OpenTrendDate);
  f.app.State.SelectedDraw = start;
  f.host.ClickButton(date, CommandId::OpenSubWindow);
  TWindow& graph = f.Active();
  graph.Surface().SetTrace(&trace);
  graph.PaintPass(PassKind::Paint, true);
  // The trace belongs to the caller, so it is detached to keep later painting from writing to it.
  graph.Surface().SetTrace(nullptr);
  return graph;
}

// Keeps the paint order, so entry k is the segment of the k-th draw shown, counted from 0.
std::vector<std::string> LineSegments(const std::vector<std::string>& trace) {
  std::vector<std::string> segments;
  for (const auto& line : trace)
    if (line.ends_with("solid 4 Red")) segments.push_back(line);
  return segments;
}

TEST(TrendGraphWindow, FromTheFirstDrawForNumberFive) {
  ShellFixture f;
  std::vector<std::string> trace;
  TWindow& graph = OpenTrend(f, 0, 5, trace);
  EXPECT_EQ(f.app.State.ViewState, View::TrendGraph);
  const auto segments = LineSegments(trace);
  ASSERT_EQ(segments.size(), 455u);
  EXPECT_EQ(segments[0], "DrawLine 7 220 8 213 solid 4 Red");
  EXPECT_EQ(segments[1], "DrawLine 8 213 9 206 solid 4 Red");
  EXPECT_EQ(segments[2], "DrawLine 9 206 10 207 solid 4 Red");
  EXPECT_TRUE(segments.back().starts_with("DrawLine 461 "));
  // The number before each quoted text is its length, spaces included: "455  Draws" has 10
  // characters.
  const std::vector<std::string> texts = {
      "PutText 10 5 10 \"455  Draws\"", "PutText 140 5 23 \"Saturday April 11, 1992\"",
      "PutText 140 20 25 \"Monday  February 17, 1997\"", "PutText 610 5 2 \" 5\"",
      "PutText 613 194 3 \"+ 1\"", "PutText 616 230 3 \"- 1\"", "PutText 624 212 1 \"0\"",
      "DrawLine 8 238 610 238 dotted 1 Yellow", "DrawLine 10 220 610 220 solid 1 Blue"};
  for (const auto& text : texts) EXPECT_NE(std::find(trace.begin(), trace.end(), text), trace.end()) << text;
  EXPECT_TRUE(graph.Surface().Is(300, 220, Colour::Blue));  // the zero line, below the trend line
}

TEST(TrendGraphWindow, FromTheLastDrawIsOneSegment) {
  ShellFixture f;
  std::vector<std::string> trace;
  OpenTrend(f, 454, 8, trace);
  EXPECT_EQ(LineSegments(trace), std::vector<std::string>{"DrawLine 7 220 8 213 solid 4 Red"});
  EXPECT_NE(std::find(trace.begin(), trace.end(), "PutText 10 5 6 \"1 Draw\""), trace.end());
}

TEST(TrendGraphWindow, NumberUpRedrawsForTheNextNumber) {
  ShellFixture f;
  std::vector<std::string> trace;
  TWindow& graph = OpenTrend(f, 0, 35, trace);
  // Drops the opening paint, so the first entry afterwards shows which pass the click caused.
  trace.clear();
  graph.Surface().SetTrace(&trace);
  f.host.ClickButton(graph, CommandId::NumberUp);
  graph.Surface().SetTrace(nullptr);
  // Stepping up from 35, the highest number, wraps to 1.
  EXPECT_EQ(f.app.State.TestedNumber, 1);
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.front(), "Pass repaint");
  EXPECT_NE(std::find(trace.begin(), trace.end(), "PutText 610 5 2 \" 1\""), trace.end());
}

// A number drawn in every draw climbs 6.6 pixels a draw and leaves the client area after
// about 33 draws; the canvas clips the rest of the line.
TEST(TrendGraphWindow, ALineLeavingTheClientAreaIsClipped) {
  std::vector<DrawRecord> archive = GeneratedDraws(1000);
  // The smallest number of a draw without 1 becomes 1: the draw stays in ascending order.
  for (auto& draw : archive)
    if (!draw.Contains(1)) draw.Numbers[0] = 1;
  ShellFixture f(HistoryOf(archive));
  std::vector<std::string> trace;
  TWindow& graph = OpenTrend(f, 0, 1, trace);
  const auto segments = LineSegments(trace);
  ASSERT_EQ(segments.size(), 600u);
  // After 599 hits the level is 2200 - 39534 = -37334 tenths, cut toward zero to -3733; rounding
  // down would give -3734. The trace records coordinates before clipping, so all 600 segments
  // appear in it.
  EXPECT_EQ(segments.back(), "DrawLine 606 -3733 607 -3740 solid 4 Red");
  EXPECT_TRUE(graph.Surface().Is(8, 213, Colour::Red));
  EXPECT_FALSE(graph.Surface().Is(300, 100, Colour::Red));
}

}  // namespace
}  // namespace kelvask
