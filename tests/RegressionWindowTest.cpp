/*
 * Checks the regression window as it is painted, opened from the main window on a headless host
 * over the built-in history. The pixel tests probe single points or count coloured pixels in small
 * rectangles, while the last test reads the recorded drawing operations. The tested number lives
 * in the program's shared state: a test either sets it before opening the window or changes it
 * through the window's own commands.
 */
#include "analyses/RegressionWindow.h"

#include <gtest/gtest.h>

#include "analyses/RegressionFigures.h"
#include "shell/Font.h"
#include "support/ShellFixture.h"
#include "tests/CanvasProbe.h"

namespace kelvask {
namespace {

// A stroke for every row with the number and none for the others, seen at y 100 where no
// text reaches, left of the windows of 52 draws and fewer whose trend lines may be steep.
void ExpectStrokes(const Canvas& c, const Appearances& appeared) {
  // Row 1 is the oldest draw. The 52-draw window starts at row 157 of 208, so the loop ends at row
  // 156.
  for (int row = 1; row < WindowStart[3]; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(c.Is(RowX(row), 100, Colour::Purple), appeared[static_cast<std::size_t>(row)] == 1);
    EXPECT_TRUE(c.Is(RowX(row), 369, Colour::Navy));  // the time tick under every draw
  }
}

TEST(RegressionWindow, BuiltinNumberSeven) {
  ShellFixture f;
  f.app.State.TestedNumber = 7;
  TWindow& w = f.OpenFromMain(CommandId::OpenRegression);
  const Canvas& c = w.Surface();
  ExpectStrokes(c, MarkAppearances(f.app.History(), 7));

  // Trend lines: 208 draws from (9, 308) to (629, 297) in Blue; 13 draws from (594, -50) to
  // (629, 161) in Magenta, crossing x 620 near y 107.
  EXPECT_GT(CountIn(c, Rect{319, 300, 320, 306}, Colour::Blue), 1);
  // The rectangles exclude their right and bottom edges, so this is the single column x 620, y 104
  // to 110.
  EXPECT_GT(CountIn(c, Rect{620, 104, 621, 111}, Colour::Magenta), 1);
  EXPECT_GT(CountIn(c, Rect{626, 157, 628, 166}, Colour::Magenta), 1);
  // At x 500 the line has fallen 23/152 of 10 pixels, to about y 237.5, inside the probed 235 to
  // 240.
  EXPECT_GT(CountIn(c, Rect{500, 235, 501, 241}, Colour::Gray), 1);  // 52 draws: (477, 239) to (629, 229)

  // Texts in the window colours; the tested number in Yellow.
  constexpr std::pair<int, Colour> kRows[] = {
      {18, Colour::Blue}, {33, Colour::Green}, {48, Colour::Gray}, {63, Colour::Red}, {78, Colour::Magenta}};
  for (auto [y, colour] : kRows) {
    SCOPED_TRACE(y);
    EXPECT_GT(CountIn(c, TextCell(10, y, 13), colour), 20);
    EXPECT_GT(CountIn(c, TextCell(205, y, 7), colour), 10);
    EXPECT_GT(CountIn(c, TextCell(570, y, 8), colour), 10);
  }
  EXPECT_GT(CountIn(c, TextCell(610, 3, 2), Colour::Yellow), 3);
  EXPECT_GT(CountIn(c, TextCell(230, 375, 30), Colour::Maroon), 40);
}

TEST(RegressionWindow, NumberCommandsRepaintOnlyTheClientRectangle) {
  ShellFixture f;
  TWindow& w = f.OpenFromMain(CommandId::OpenRegression);
  struct Step {
    bool Menu;
    CommandId Id;
    int Number;
  };
  // The order matters, as each step starts from the number the previous one left: 1 goes down to
  // 35, wrapping round, then up to 1 and 2.
  constexpr Step kSteps[] = {{false, CommandId::NumberDown, 35},
                             {false, CommandId::NumberUp, 1},
                             {false, CommandId::NumberUp, 2},
                             {true, TestedNumberCommand(7), 7},
                             {true, TestedNumberCommand(1), 1}};
  for (const auto& step : kSteps) {
    SCOPED_TRACE(IdValue(step.Id));
    MarkOutsideRepaintRect(w.Surface());
    // Copied after the marking, so the marks themselves count as no difference.
    const Canvas before = w.Surface();
    if (step.Menu) f.host.ChooseMenuItem(w, step.Id);
    else f.host.ClickButton(w, step.Id);
    EXPECT_EQ(f.app.State.TestedNumber, step.Number);
    EXPECT_EQ(DifferencesOutside(before, w.Surface(), Canvas::kRepaintRect), 0);
    // Without this, a command that painted nothing would pass the check above.
    EXPECT_GT(DifferencesInside(before, w.Surface(), Canvas::kRepaintRect), 100);
    ExpectStrokes(w.Surface(), MarkAppearances(f.app.History(), step.Number));
  }
}

TEST(RegressionWindow, NumberOneHasAFlatThirteenDrawLine) {
  ShellFixture f;
  const Canvas& c = f.OpenFromMain(CommandId::OpenRegression).Surface();
  // The flat line follows from number 1 being absent from the 13 newest draws, so another starting
  // number would make the probes below meaningless.
  ASSERT_EQ(f.app.State.TestedNumber, 1);
  EXPECT_TRUE(c.Is(600, 161, Colour::Magenta));
  EXPECT_TRUE(c.Is(620, 161, Colour::Magenta));
  // The line is 3 pixels wide around y 161; a sloping one would enter this area above it.
  EXPECT_EQ(CountIn(c, Rect{596, 140, 628, 158}, Colour::Magenta), 0);
}

TEST(RegressionWindow, TraceOfTheThirteenDrawRowForNumberSeven) {
  ShellFixture f;
  f.app.State.TestedNumber = 7;
  TWindow& w = f.OpenFromMain(CommandId::OpenRegression);
  const auto trace = PaintTrace(w);
  EXPECT_TRUE(HasRun(trace, {"Pass paint", "FillBox 1 1 637 439 3 Red", "TextColour Maroon",
                             "PutText 230 375 30 \"Frequency and Regression Chart\"", "TextColour Navy"}));
  EXPECT_TRUE(HasRun(trace, {"TextColour Yellow", "PutText 610 3 2 \" 7\""}));
  // Number 7 came up in 2 of the 13 draws, hence 15.38%. The trace keeps the line's start at y
  // -50, above the canvas.
  EXPECT_TRUE(HasRun(trace, {"TextColour Magenta", "PutText 10 78 13 \"Past 13 Draws\"", "PutText 280 78 4 \"Cor=\"",
                             "PutText 310 78 8 \" -0.6268\"", "PutText 370 78 9 \"{39.286%}\"",
                             "PutText 130 78 11 \"Reg.Factor=\"", "PutText 205 78 7 \" -60.44\"",
                             "PutText 470 78 5 \"Freq=\"", "PutText 510 78 6 \"15.38%\"",
                             "PutText 570 78 8 \"{14.29%}\"", "DrawLine 594 -50 629 161 solid 3 Magenta"}));
  // Being drawn last, this line lies over the strokes and the other trend lines, so the pixel
  // tests can look for unbroken Magenta.
  EXPECT_EQ(trace.back(), "DrawLine 594 -50 629 161 solid 3 Magenta");
  EXPECT_TRUE(HasRun(trace, {"DrawLine 9 308 629 297 solid 3 Blue"}));
  EXPECT_TRUE(HasRun(trace, {"DrawLine 630 368 630 371 solid 2 Navy", "TextColour Yellow"}));
}

}  // namespace
}  // namespace kelvask
