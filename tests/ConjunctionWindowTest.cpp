/*
 * Exercises the conjunction window from mouse click to painted pixels. A click inside the chart
 * only stores its x and asks for a repaint; the paint then turns that x into the tested number,
 * which is kept in the application's state. Some tests therefore hold the loop back to look
 * between click and paint, and others let it run and examine the canvas. The last one compares the
 * drawing calls themselves, which also fixes their order.
 */
#include "analyses/ConjunctionWindow.h"

#include <gtest/gtest.h>

#include "analyses/ChartLabels.h"
#include "analyses/ConjunctionFigures.h"
#include "shell/Font.h"
#include "support/ShellFixture.h"
#include "tests/CanvasProbe.h"
#include "tests/HandMadeHistory.h"

namespace kelvask {
namespace {

// The base class is built first, so the host and the application exist when the initialiser opens
// the window. The cast to a reference throws if the button opened another type of window. The
// fixture holds only a reference, which must not be used once the window is closed.
struct ConjunctionFixture : ShellFixture {
  explicit ConjunctionFixture(DrawHistory history = DrawHistory::Builtin())
      : ShellFixture(std::move(history)),
        window(dynamic_cast<TConjunctionWindow&>(OpenFromMain(CommandId::OpenConjunction))) {}
  int Tested() const { return app.State.TestedNumber; }
  TConjunctionWindow& window;
};

TEST(ConjunctionWindow, OpensOnTheLast208DrawsWithNoClickPending) {
  ConjunctionFixture f;
  EXPECT_EQ(f.app.State.ViewState, View::Conjunction);
  EXPECT_EQ(f.app.State.DrawsToTest, 1);
  EXPECT_EQ(f.window.ConjunctionClickX(), TConjunctionWindow::kNoClick);
  EXPECT_EQ(f.Tested(), 1);
}

TEST(ConjunctionWindow, ClickSelectsTheNumberOfItsStripAtTheNextPaint) {
  struct Row {
    int X, Y, Number;
  };
  constexpr Row kRows[] = {
      {60, 200, 1}, {75, 31, 1}, {76, 392, 2}, {413, 370, 23}, {416, 100, 23}, {619, 200, 35},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(testing::Message() << row.X << "," << row.Y);
    ConjunctionFixture f;
    // Passing false keeps the loop from running, so the stored x can be seen before a paint
    // applies it.
    f.host.LeftClick(f.window, row.X, row.Y, false);
    EXPECT_EQ(f.window.ConjunctionClickX(), row.X);
    EXPECT_EQ(f.Tested(), 1);  // stored, not yet applied
    EXPECT_TRUE(f.window.RepaintPending());
    f.host.RunUntilIdle();
    EXPECT_EQ(f.Tested(), row.Number);
  }
}

// Covers an outside click both after a number has been applied and while another click still
// waits. The number already applied stays in both cases.
TEST(ConjunctionWindow, ClickOutsideIsIgnoredAndCancelsAPendingClick) {
  constexpr std::pair<int, int> kOutside[] = {{59, 200}, {620, 200}, {300, 30}, {300, 393}, {0, 0}};
  for (auto [x, y] : kOutside) {
    SCOPED_TRACE(testing::Message() << x << "," << y);
    ConjunctionFixture f;
    f.host.LeftClick(f.window, 300, 200);  // selects 16
    ASSERT_EQ(f.Tested(), 16);
    f.host.LeftClick(f.window, x, y);
    EXPECT_EQ(f.window.ConjunctionClickX(), TConjunctionWindow::kNoClick);
    EXPECT_FALSE(f.window.RepaintPending());
    EXPECT_EQ(f.Tested(), 16);

    // Inside, then outside before the paint: the paint finds no click.
    f.host.LeftClick(f.window, 100, 200, false);
    f.host.LeftClick(f.window, x, y, false);
    // Had the click at x 100 survived, this paint would select 3, since 40 / 16 is 2, plus 1.
    f.host.RunUntilIdle();
    EXPECT_EQ(f.Tested(), 16);
  }
}

// There is room for one pending x only, so the later click replaces the earlier one and 3 is never
// selected.
TEST(ConjunctionWindow, SecondClickBeforeThePaintWins) {
  ConjunctionFixture f;
  const int presents = f.host.PresentCount();
  f.host.LeftClick(f.window, 100, 200, false);  // 3
  f.host.LeftClick(f.window, 300, 200, false);  // 16
  f.host.RunUntilIdle();
  EXPECT_EQ(f.Tested(), 16);
  EXPECT_EQ(f.host.PresentCount(), presents + 1);  // the two requests merged into one paint
}

TEST(ConjunctionWindow, AcceptedClickStaysAcrossWindowButtons) {
  ConjunctionFixture f;
  f.host.LeftClick(f.window, 413, 200);
  ASSERT_EQ(f.Tested(), 23);
  f.host.ClickButton(f.window, CommandId::Window52);  // "52 Draws"
  EXPECT_EQ(f.app.State.DrawsToTest, 3);
  EXPECT_EQ(f.Tested(), 23);
  // The x is not cleared by the paint that used it. A paint that reads it again lands on the same
  // number.
  EXPECT_EQ(f.window.ConjunctionClickX(), 413);
}

TEST(ConjunctionWindow, TestedNumberCarriesOverFromTheRegressionWindow) {
  ShellFixture f;
  TWindow& regression = f.OpenFromMain(CommandId::OpenRegression);
  f.host.ChooseMenuItem(regression, TestedNumberCommand(17));
  f.host.ClickButton(regression, CommandId::Exit);
  // The window opens with no click stored, so its first paint has nothing to put in place of 17.
  f.OpenFromMain(CommandId::OpenConjunction);
  EXPECT_EQ(f.app.State.TestedNumber, 17);
}

TEST(ConjunctionWindow, BuiltinNumber23InTheLast13Draws) {
  ConjunctionFixture f;
  f.host.LeftClick(f.window, 413, 200);
  // The number is chosen first and the window of draws second; the stored click keeps 23 selected
  // through the change.
  f.host.ClickButton(f.window, CommandId::Window13);
  const Canvas& c = f.window.Surface();

  // The tested number: a Yellow label and no bar; every other label Maroon.
  EXPECT_GT(CountIn(c, Rect{NumberLabelX(23), 363, NumberLabelX(23) + 8, 392}, Colour::Yellow), 6);
  EXPECT_EQ(CountIn(c, Rect{NumberLabelX(23), 363, NumberLabelX(23) + 8, 392}, Colour::Maroon), 0);
  EXPECT_GT(CountIn(c, Rect{NumberLabelX(22), 363, NumberLabelX(22) + 8, 392}, Colour::Maroon), 6);
  EXPECT_EQ(CountIn(c, Rect{NumberBarX(23) - 1, 300, NumberBarX(23) + 2, 356}, Colour::Navy), 0);

  // Bars of 8 and 35 rise to y 39; count-1 bars to 197; the rest are stubs.
  const ConjunctionCounts counts = CountConjunctions(f.app.History(), 196, 23);
  for (int n = 1; n <= 35; ++n) {
    if (n == 23) continue;
    SCOPED_TRACE(n);
    const int x = NumberBarX(n);
    // With 158 pixels a count, the tops are 355 - 316 = 39 for a count of 2 and 355 - 158 = 197
    // for 1, while 0 gives the stub at 356.
    const int top = counts.Count[static_cast<std::size_t>(n)] == 2 ? 39 : counts.Count[static_cast<std::size_t>(n)] == 1 ? 197 : 356;
    EXPECT_TRUE(c.Is(x, 355, Colour::Navy));
    if (top < 356) {
      EXPECT_TRUE(c.Is(x, top + 1, Colour::Navy));
      // Bars are drawn with a pen 3 pixels wide, which can colour the row just above the top, so
      // the first row that must be clear is two above.
      EXPECT_FALSE(c.Is(x, top - 2, Colour::Navy));
    } else {
      EXPECT_TRUE(c.Is(x, 353, Colour::LightGray));
    }
  }
  // Names one full bar outright, so the loop's dependence on the computed counts is backed by a
  // fixed position.
  EXPECT_TRUE(c.Is(NumberBarX(8), 40, Colour::Navy));

  // Ticks of 1 and 2 at heights 158 and 316 with labels at y 189 and 31; the baseline label 0.
  EXPECT_TRUE(c.Is(36, 197, Colour::Purple));
  // A label starts 8 pixels above its tick: 197 gives 189, 39 gives 31, and the baseline at 356
  // gives 348.
  EXPECT_TRUE(c.Is(36, 39, Colour::Purple));
  EXPECT_GT(CountIn(c, TextCell(8, 189, 3), Colour::Purple), 3);
  EXPECT_GT(CountIn(c, TextCell(8, 31, 3), Colour::Purple), 3);
  EXPECT_GT(CountIn(c, TextCell(8, 348, 3), Colour::Purple), 3);
  EXPECT_EQ(CountIn(c, Rect{8, 100, 36, 180}, Colour::Purple), 0);

  // Header: "Past 13 Draws" Maroon, the number and Drawn in Yellow, "Times" in Purple.
  EXPECT_GT(CountIn(c, TextCell(230, 5, 13), Colour::Maroon), 20);
  EXPECT_GT(CountIn(c, TextCell(480, 5, 2), Colour::Yellow), 6);
  EXPECT_GT(CountIn(c, TextCell(558, 5, 3), Colour::Yellow), 3);
  EXPECT_GT(CountIn(c, TextCell(590, 5, 5), Colour::Purple), 10);
}

TEST(ConjunctionWindow, ClickRepaintsOnlyTheClientRectangle) {
  ConjunctionFixture f;
  MarkOutsideRepaintRect(f.window.Surface());
  // A copy of the canvas, taken after marking the outside, so that the later paint cannot change
  // what it is compared with.
  const Canvas before = f.window.Surface();
  f.host.LeftClick(f.window, 413, 200);
  EXPECT_EQ(DifferencesOutside(before, f.window.Surface(), Canvas::kRepaintRect), 0);
  // Without this the test would also pass if the click painted nothing at all.
  EXPECT_GT(DifferencesInside(before, f.window.Surface(), Canvas::kRepaintRect), 100);
}

TEST(ConjunctionWindow, NoSpreadDrawsAFlatChartUnderOneTick) {
  ConjunctionFixture f(HistoryEndingWith(EvenConjunctionsWith35()));
  f.host.LeftClick(f.window, 609, 200);  // 35
  f.host.ClickButton(f.window, CommandId::Window26);  // 26 draws
  ASSERT_EQ(f.app.State.TestedNumber, 35);
  const Canvas& c = f.window.Surface();
  for (int n = 1; n <= 34; ++n) {
    EXPECT_TRUE(c.Is(NumberBarX(n), 355, Colour::Navy)) << n;
    EXPECT_TRUE(c.Is(NumberBarX(n), 353, Colour::LightGray)) << n;
  }
  EXPECT_EQ(CountIn(c, Rect{42, 20, 630, 358}, Colour::Magenta), 0);  // no guides, not even at the stubs
  // The one tick stands a full 317 pixels above the axis, at y 38. It is labelled one above the
  // common count of 2.
  EXPECT_TRUE(c.Is(36, 355 - 317, Colour::Purple));                   // one tick, count 3
  EXPECT_GT(CountIn(c, TextCell(8, 347 - 317, 3), Colour::Purple), 3);
  EXPECT_EQ(CountIn(c, Rect{30, 45, 39, 354}, Colour::Purple), 0);
}

TEST(ConjunctionWindow, TimeForOneDrawTimesOtherwise) {
  for (int drawn : {0, 1, 2}) {
    SCOPED_TRACE(drawn);
    std::vector<DrawRecord> newest(13, MakeDraw(1, 2, 3, 4, 5));
    // Puts 35 into exactly as many of the 13 newest draws as the case asks for; the others do not
    // hold it.
    for (int i = 0; i < drawn; ++i) newest[static_cast<std::size_t>(i)] = MakeDraw(1, 2, 3, 4, 35);
    ConjunctionFixture f(HistoryEndingWith(newest));
    f.host.LeftClick(f.window, 609, 200);  // 35
    f.host.ClickButton(f.window, CommandId::Window13);
    const Canvas& c = f.window.Surface();
    // The x where a final "s" would begin, so the word and its plural ending can be checked apart.
    const int s = 590 + TextWidth("Time");
    EXPECT_GT(CountIn(c, Rect{590, 5, s, 21}, Colour::Purple), 10);
    // Zero takes the plural as well; only a count of exactly 1 leaves the "s" out.
    EXPECT_EQ(CountIn(c, Rect{s, 5, s + CharWidth('s'), 21}, Colour::Purple) > 0, drawn != 1);
    if (drawn == 0) {
      for (int n = 1; n <= 34; ++n) EXPECT_TRUE(c.Is(NumberBarX(n), 353, Colour::LightGray)) << n;
      EXPECT_TRUE(c.Is(36, 355 - 317, Colour::Purple));  // the one tick of the default scale
    }
  }
}

TEST(ConjunctionWindow, TraceOfTheHeaderAndTicksForNumber23) {
  ConjunctionFixture f;
  f.host.LeftClick(f.window, 413, 200);
  f.host.ClickButton(f.window, CommandId::Window13);
  const auto trace = PaintTrace(f.window);
  // The two digits of a label are stacked, 13 pixels apart. The colour goes back to Maroon before
  // 24 is written, or the labels after 23 would be Yellow too.
  EXPECT_TRUE(HasRun(trace, {"TextColour Yellow", "PutText 413 363 1 \"2\"", "PutText 413 376 1 \"3\"",
                             "TextColour Maroon", "PutText 429 363 1 \"2\""}));
  // Bars run from right to left, with 35 at x 609 before 34 at x 593. The dotted guide is drawn at
  // the top of 35's bar before the next bar.
  EXPECT_TRUE(HasRun(trace, {"TextColour Maroon", "PutText 230 5 13 \"Past 13 Draws\"", "TextColour Yellow",
                             "PutText 480 5 2 \"23\"", "PutText 558 5 3 \"  4\"", "TextColour Purple",
                             "PutText 420 5 7 \"Number:\"", "PutText 510 5 6 \"Drawn:\"", "PutText 590 5 5 \"Times\"",
                             "PutText 8 189 3 \"  1\"", "DrawLine 36 197 40 197 solid 1 Purple",
                             "PutText 8 31 3 \"  2\"", "DrawLine 36 39 40 39 solid 1 Purple",
                             "PutText 8 348 3 \"  0\"", "DrawLine 609 355 609 39 solid 3 Navy",
                             "DrawLine 44 39 609 39 dotted 1 Magenta", "DrawLine 593 355 593 197 solid 3 Navy"}));
  // Bars stand 16 pixels apart, so 23 would be at 609 - 12 * 16 = 417.
  EXPECT_TRUE(std::none_of(trace.begin(), trace.end(),
                           [](const std::string& line) { return line.starts_with("DrawLine 417 355"); }));  // no bar for 23
}

}  // namespace
}  // namespace kelvask
