/*
 * Opens the frequency chart through a scripted shell and checks what was painted, by probing
 * pixels on the window's canvas and by searching the recorded drawing calls. Levels follow one
 * rule: a count's tick lies at y = 355 - (count - Lowest) * PixelsPerCount, so the expected
 * numbers come from the scale of the draws being counted. Tests that need another window of draws
 * click its button first, because the chart opens on 208 draws. Each test builds its own fixture,
 * so no selection carries over.
 */
#include "analyses/FrequencyWindow.h"

#include <gtest/gtest.h>

#include "analyses/ChartLabels.h"
#include "analyses/FrequencyFigures.h"
#include "shell/Font.h"
#include "support/ShellFixture.h"
#include "tests/CanvasProbe.h"
#include "tests/HandMadeHistory.h"

namespace kelvask {
namespace {

// The 208 draws give counts from 20 to 49 at 11 pixels a count. So 21 has its tick at 355 - 11 =
// 344 and 22 at 355 - 22 = 333, and 50, thirty counts above Lowest, at 355 - 330 = 25.
TEST(FrequencyWindow, BuiltinChartOf208Draws) {
  ShellFixture f;
  TWindow& w = f.OpenFromMain(CommandId::OpenFrequency);
  const Canvas& c = w.Surface();
  // Its bars are the picture docs/frequency.png, compared pixel for pixel by docs_pictures.
  // Frame, axes, title.
  EXPECT_TRUE(c.Is(1, 200, Colour::Red));
  EXPECT_TRUE(c.Is(320, 438, Colour::Red));
  EXPECT_TRUE(c.Is(4, 200, Colour::LightGray));
  EXPECT_TRUE(c.Is(73, 357, Colour::Green));
  EXPECT_TRUE(c.Is(40, 200, Colour::Green));
  EXPECT_GT(CountIn(c, TextCell(500, 5, 14), Colour::Maroon), 20);

  // Ticks: 21 short (x 37..38), 22 long (x 35..38) with its label, the last at h = 330.
  EXPECT_TRUE(c.Is(37, 344, Colour::Purple));
  EXPECT_TRUE(c.Is(36, 344, Colour::LightGray));
  EXPECT_TRUE(c.Is(35, 333, Colour::Purple));
  EXPECT_GT(CountIn(c, TextCell(8, 325, 3), Colour::Navy), 5);    // "22"
  // These rows are the gap between the cell of "22", which ends at 341, and that of "20", which
  // starts at 350. A label for 21 would start at 344 - 8 = 336 and put ink here.
  EXPECT_EQ(CountIn(c, Rect{8, 341, 33, 350}, Colour::Navy), 0);  // no label for 21
  EXPECT_TRUE(c.Is(35, 25, Colour::Purple));                      // 50, k = 30
  EXPECT_EQ(CountIn(c, Rect{30, 5, 39, 20}, Colour::Purple), 0);  // k = 31 would pass 335
  EXPECT_GT(CountIn(c, TextCell(8, 350, 3), Colour::Navy), 5);    // the bottom label "20"

  // Number labels: the units digit of every number, the tens digit from 10 on.
  for (int n = 1; n <= 35; ++n) {
    SCOPED_TRACE(n);
    const int x = NumberLabelX(n);
    EXPECT_GT(CountIn(c, Rect{x, 376, x + AverageCharWidth(), 392}, Colour::Yellow), 3);
    // The two digits are stacked, tens above units, so a number below 10 must leave the upper band
    // empty.
    const int tens = CountIn(c, Rect{x, 363, x + AverageCharWidth(), 376}, Colour::Yellow);
    if (n < 10) {
      EXPECT_EQ(tens, 0);
    } else {
      EXPECT_GT(tens, 3);
    }
  }
}

TEST(FrequencyWindow, GuidesAreDottedAndOnlyAboveLowest) {
  ShellFixture f;
  const Canvas& c = f.OpenFromMain(CommandId::OpenFrequency).Surface();
  const NumberCounts counts = CountNumbers(f.app.History(), 1);
  const FrequencyScale scale = ScaleFrequencyChart(counts);
  int highest = 1;
  // On a tie the last number wins. Any of them would do for the height, since equal counts share
  // one bar top, here 355 - 29 * 11 = 36.
  for (int n = 1; n <= 35; ++n)
    if (counts[static_cast<std::size_t>(n)] == scale.Highest) highest = n;
  const int y = FrequencyBarTop(scale.Highest, scale);
  // Left of the first bar the guide is alone: dots and gaps.
  const Rect guide{44, y, NumberBarX(1) - 2, y + 1};
  EXPECT_GT(CountIn(c, guide, Colour::Magenta), 4);
  EXPECT_GT(CountIn(c, guide, Colour::LightGray), 4);
  // The rectangle is one pixel high, so its width is its pixel count. The equality proves that no
  // third colour lies on the guide.
  EXPECT_EQ(CountIn(c, guide, Colour::Magenta) + CountIn(c, guide, Colour::LightGray), guide.Right - guide.Left);
  EXPECT_FALSE(c.Is(NumberBarX(highest) + 3, y, Colour::Magenta));  // it stops at the bar

  // A stub: a number at Lowest has no guide at y 356 or 355.
  for (int n = 1; n <= 35; ++n) {
    if (counts[static_cast<std::size_t>(n)] != scale.Lowest) continue;
    // The strip is in the gap left of the bar, where a guide leading to it would show.
    // FrequencyBarTop gives 356 for a count at Lowest, hence rows 355 and 356.
    EXPECT_EQ(CountIn(c, Rect{NumberBarX(n) - 12, 355, NumberBarX(n) - 2, 357}, Colour::Magenta), 0) << n;
    EXPECT_TRUE(c.Is(NumberBarX(n), 353, Colour::LightGray)) << n;
  }
}

TEST(FrequencyWindow, ThirteenDrawsHasFiveLabelledTicks) {
  ShellFixture f;
  TWindow& w = f.OpenFromMain(CommandId::OpenFrequency);
  f.host.ClickButton(w, CommandId::Window13);
  const Canvas& c = w.Surface();
  // Counts run from 0 to 5 at 66 pixels each, so the ticks lie at 289, 223, 157, 91 and 25, with
  // each label starting 8 pixels higher. A sixth would need 396 pixels.
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(c.Is(35, 355 - 66 * k, Colour::Purple));
    EXPECT_GT(CountIn(c, TextCell(8, 347 - 66 * k, 3), Colour::Navy), 3);
  }
  EXPECT_TRUE(c.Is(37, 355 - 33, Colour::LightGray));  // nothing between
}

TEST(FrequencyWindow, WindowButtonsRepaintOnlyTheClientRectangle) {
  ShellFixture f;
  TWindow& w = f.OpenFromMain(CommandId::OpenFrequency);
  int previousStart = 1;
  // Window 1 is already shown when the chart opens, so the clicks start at 2. The button array
  // counts from 0, hence window - 1.
  for (int window = 2; window <= 5; ++window) {
    const CommandId button = kWindowButtons[static_cast<std::size_t>(window - 1)];
    SCOPED_TRACE(IdValue(button));
    MarkOutsideRepaintRect(w.Surface());
    // The copy must be taken after the marking and before the click. Taken earlier, it would count
    // the marks themselves as differences; taken later, it would already hold the new picture.
    const Canvas before = w.Surface();
    f.host.ClickButton(w, button);
    EXPECT_EQ(f.app.State.DrawsToTest, window);
    EXPECT_EQ(DifferencesOutside(before, w.Surface(), Canvas::kRepaintRect), 0);
    EXPECT_GT(DifferencesInside(before, w.Surface(), Canvas::kRepaintRect), 100);
    const int start = WindowStart[static_cast<std::size_t>(window)];
    ASSERT_NE(start, previousStart);
    previousStart = start;
  }
}

TEST(FrequencyWindow, EveryBarAStubWhenTheNewestDrawsAreAbsent) {
  // The 13 newest draws hold 1..5 only: the other 30 numbers sit at Lowest 0.
  ShellFixture f(HistoryEndingWith(std::vector<DrawRecord>(13, MakeDraw(1, 2, 3, 4, 5))));
  TWindow& w = f.OpenFromMain(CommandId::OpenFrequency);
  // Only the 13 made draws fall in this window. In the 208-draw window the filler rows would count
  // too, and 6 to 35 would not be at 0.
  f.host.ClickButton(w, CommandId::Window13);
  const Canvas& c = w.Surface();
  for (int n = 6; n <= 35; ++n) EXPECT_TRUE(c.Is(NumberBarX(n), 353, Colour::LightGray)) << n;
  // 1..5 at 13 draws rise to the top step: 331 / 13 = 25 pixels a count.
  EXPECT_TRUE(c.Is(NumberBarX(1), 355 - 13 * 25 + 1, Colour::Purple));
}

TEST(FrequencyWindow, TraceOfTheThirteenDrawAxis) {
  ShellFixture f;
  TWindow& w = f.OpenFromMain(CommandId::OpenFrequency);
  f.host.ClickButton(w, CommandId::Window13);
  const auto trace = PaintTrace(w);
  // Each label is written before its tick, and the label of Lowest comes last. Label text is
  // padded to three characters, which keeps the digits right-aligned.
  EXPECT_TRUE(HasRun(trace, {"DrawLine 40 5 40 356 solid 3 Green", "TextColour Maroon",
                             "PutText 500 5 13 \"Past 13 Draws\"", "TextColour Navy", "PutText 8 281 3 \"  1\"",
                             "DrawLine 35 289 39 289 solid 1 Purple", "PutText 8 215 3 \"  2\"",
                             "DrawLine 35 223 39 223 solid 1 Purple", "PutText 8 149 3 \"  3\"",
                             "DrawLine 35 157 39 157 solid 1 Purple", "PutText 8 83 3 \"  4\"",
                             "DrawLine 35 91 39 91 solid 1 Purple", "PutText 8 17 3 \"  5\"",
                             "DrawLine 35 25 39 25 solid 1 Purple", "PutText 8 350 3 \"  0\""}));
}

TEST(FrequencyWindow, TraceOfThe208DrawTicksAlternates) {
  ShellFixture f;
  const auto trace = PaintTrace(f.OpenFromMain(CommandId::OpenFrequency));
  EXPECT_TRUE(HasRun(trace, {"TextColour Navy", "DrawLine 37 344 39 344 solid 1 Purple", "PutText 8 325 3 \" 22\"",
                             "DrawLine 35 333 39 333 solid 1 Purple", "DrawLine 37 322 39 322 solid 1 Purple"}));
  // After 50 comes the bottom label, not a tick for 51.
  EXPECT_TRUE(HasRun(trace, {"PutText 8 17 3 \" 50\"", "DrawLine 35 25 39 25 solid 1 Purple",
                             "PutText 8 350 3 \" 20\""}));
  EXPECT_TRUE(HasRun(trace, {"PutText 500 5 14 \"Past 208 Draws\""}));
}

}  // namespace
}  // namespace kelvask
