/*
 * Drives the patterns window through simulated clicks and paints and checks the result in three
 * places: the selected number in the application state, the pixels on the window's surface and the
 * trace of drawing operations. The expected marks come from the draw history itself, so picture
 * and data are compared row by row. A click must select a number and redraw the field at once,
 * while a paint must draw whatever number the state holds at that moment.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "analyses/PatternField.h"
#include "analyses/PatternsWindow.h"
#include "support/ShellFixture.h"

namespace kelvask {
namespace {

// A band's y that selects the number: the top pixel of its click band.
int BandY(int number) { return 9 * number + 25; }

// The shell base is constructed first, so the window can be opened through the main window's
// command while this fixture's own reference is being bound.
struct PatternsFixture : ShellFixture {
  PatternsFixture() : window(static_cast<TPatternsWindow&>(OpenFromMain(CommandId::OpenPatterns))) {}

  // The `Recent` rows whose column shows the number's mark in the colour.
  std::vector<int> RowsMarked(int number, Colour colour) {
    // A row counts only if all six pixels of the mark have the colour. For 23 the top is 9 * 23 +
    // 28 = 235, so y runs from 235 to 240; a partly drawn mark drops its row from the list.
    std::vector<int> rows;
    for (int row = 1; row <= 208; ++row) {
      const int x = PatternColumnX(row);
      bool whole = true;
      for (int y = PatternMarkTop(number); y < PatternMarkTop(number) + 6; ++y)
        whole = whole && window.Surface().Is(x, y, colour);
      if (whole) rows.push_back(row);
    }
    return rows;
  }
  // The expected side of the comparison: rows are numbered as in RowsMarked, 1 to 208 in ascending
  // order, so the two vectors can be compared directly.
  std::vector<int> RowsDrawing(int number) {
    std::vector<int> rows;
    for (int row = 1; row <= 208; ++row)
      if (app.History().Recent(row).Contains(number)) rows.push_back(row);
    return rows;
  }

  TPatternsWindow& window;
};

TEST(PatternsWindow, Indicating23TurnsItsThirtyMarksYellow) {
  PatternsFixture f;
  f.host.LeftClick(f.window, 300, BandY(23));
  EXPECT_EQ(f.app.State.TestedNumber, 23);
  const auto yellow = f.RowsMarked(23, Colour::Yellow);
  ASSERT_EQ(yellow.size(), 30u);
  EXPECT_EQ(std::vector<int>(yellow.end() - 4, yellow.end()), (std::vector<int>{201, 203, 207, 208}));
  EXPECT_TRUE(f.RowsMarked(23, Colour::Purple).empty());
  // The mark is exactly six pixels high: its band's three pixels above and the gap below stay ground.
  EXPECT_TRUE(f.window.Surface().Is(PatternColumnX(208), PatternMarkTop(23) - 1, Colour::LightGray));
  // The mark covers 235..240, and 241 is already the first pixel of the band of 24, whose own mark
  // starts at 244.
  EXPECT_TRUE(f.window.Surface().Is(PatternColumnX(208), PatternMarkTop(23) + 6, Colour::LightGray));
  EXPECT_TRUE(f.window.Surface().Is(PatternColumnX(208) + 1, PatternMarkTop(23), Colour::LightGray));
}

TEST(PatternsWindow, EachNumberLightsExactlyItsDraws) {
  PatternsFixture f;
  for (int n = 1; n <= 35; ++n) {
    SCOPED_TRACE(n);
    f.host.LeftClick(f.window, 5, BandY(n) + 8);  // the band's last pixel
    ASSERT_EQ(f.app.State.TestedNumber, n);
    EXPECT_EQ(f.RowsMarked(n, Colour::Yellow), f.RowsDrawing(n));
    // The next number, wrapping from 35 back to 1 so that it stays in range. Its marks must still
    // be there in purple, which shows that the selection recolours one number and does not hide
    // the others.
    const int other = n % 35 + 1;
    EXPECT_EQ(f.RowsMarked(other, Colour::Purple), f.RowsDrawing(other));
  }
}

// Only y decides; a click outside 34..348 changes nothing, now or at a later paint.
TEST(PatternsWindow, ClickBandsAndIgnoredClicks) {
  struct Case {
    int X, Y, Number;
  };
  // Number 9 means that the click was ignored, as 9 is set before it and no accepted click here
  // selects 9. The x values 0 and 639 show that a click at either side edge counts as well.
  const Case cases[] = {{300, 33, 9}, {300, 349, 9}, {300, 400, 9}, {0, 34, 1}, {639, 348, 35}, {700, 43, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "click at " << c.X << "," << c.Y);
    PatternsFixture f;
    f.app.State.TestedNumber = 9;
    f.host.LeftClick(f.window, c.X, c.Y);
    EXPECT_EQ(f.app.State.TestedNumber, c.Number);
    // No click may stay pending, whether it was accepted or ignored; otherwise the paint that
    // follows could apply it again and change the number.
    EXPECT_EQ(f.window.PatternClickY(), kNoPatternClick);
    f.window.PaintPass(PassKind::Paint, true);
    EXPECT_EQ(f.app.State.TestedNumber, c.Number);
  }
}

TEST(PatternsWindow, AClickRedrawsTheFieldAtOnceWithoutARepaint) {
  PatternsFixture f;
  const int presents = f.host.PresentCount();
  // Without the idle step, the checks below see only what the click itself did: one more present
  // and no repaint waiting.
  f.host.LeftClick(f.window, 100, BandY(17), /*idle=*/false);
  EXPECT_FALSE(f.host.RepaintWaiting());
  EXPECT_FALSE(f.window.RepaintPending());
  EXPECT_EQ(f.host.PresentCount(), presents + 1);
  EXPECT_EQ(f.RowsMarked(17, Colour::Yellow), f.RowsDrawing(17));
  EXPECT_TRUE(f.RowsMarked(1, Colour::Yellow).empty()) << "the old number's marks turn purple";
  EXPECT_EQ(f.RowsMarked(1, Colour::Purple), f.RowsDrawing(1));
}

// The click is consumed once; a paint draws from the selection state, so nothing of the
// immediate pass survives a later change of number made elsewhere.
TEST(PatternsWindow, PaintDrawsTheStateNotTheLastClick) {
  PatternsFixture f;
  f.host.LeftClick(f.window, 100, BandY(5));
  // Setting the state draws nothing, so the surface still shows 5 until the repaint is requested
  // and the host has run until idle.
  f.app.State.TestedNumber = 12;  // as another window would leave it
  f.window.RepaintClient();
  f.host.RunUntilIdle();
  EXPECT_EQ(f.app.State.TestedNumber, 12);
  EXPECT_TRUE(f.RowsMarked(5, Colour::Yellow).empty());
  EXPECT_EQ(f.RowsMarked(12, Colour::Yellow), f.RowsDrawing(12));

  f.window.PaintPass(PassKind::Paint, true);
  PatternsFixture fresh;
  fresh.app.State.TestedNumber = 12;
  fresh.window.PaintPass(PassKind::Paint, true);
  // The window with a click behind it must match, pixel for pixel, one that was never clicked, so
  // no trace of the selection of 5 is left in the picture.
  EXPECT_EQ(f.window.Surface().Pixels(), fresh.window.Surface().Pixels());
}

TEST(PatternsWindow, TheFieldOperationsInOrder) {
  PatternsFixture f;
  std::vector<std::string> trace;
  // The sink is attached after the window has opened, so the operations of its first paint are not
  // in the count.
  f.window.Surface().SetTrace(&trace);
  f.host.LeftClick(f.window, 300, BandY(23));
  // The vector is declared after the fixture and so is destroyed before it; detaching keeps the
  // window from holding a pointer to a dead vector.
  f.window.Surface().SetTrace(nullptr);
  // Three opening lines and then five boxes for each of the 208 rows, 1043 in all.
  ASSERT_EQ(trace.size(), 3u + 5u * 208u);
  EXPECT_EQ(trace[0], "Pass immediate");
  EXPECT_EQ(trace[1], "TextColour Yellow");
  EXPECT_EQ(trace[2], "PutText 604 10 3 \"23 \"");
  // Row 1 is 3 6 7 21 22; row 208 (8 15 16 23 25) ends the list.
  EXPECT_EQ(trace[3], "FillBox 8 55 9 61 1 Purple");
  // Boxes follow the order of the numbers within a row, so index 6 is the fourth number of row 1:
  // 21, at 9 * 21 + 28 = 217.
  EXPECT_EQ(trace[6], "FillBox 8 217 9 223 1 Purple");
  EXPECT_EQ(trace[trace.size() - 2], "FillBox 629 235 630 241 1 Yellow");
  // One line sets the text colour and thirty draw the marks of 23.
  EXPECT_EQ(std::count_if(trace.begin(), trace.end(), [](const std::string& line) { return line.ends_with("Yellow"); }),
            1 + 30);

  PatternsFixture single;
  single.app.State.TestedNumber = 7;
  trace.clear();
  single.window.Surface().SetTrace(&trace);
  single.window.PaintPass(PassKind::Paint, true);
  single.window.Surface().SetTrace(nullptr);
  const std::vector<std::string> head = {"Pass paint", "DrawFrame 1 1 636 438 3 Violet",
                                         "DrawLine 8 357 8 363 solid 1 Maroon"};
  EXPECT_EQ(std::vector<std::string>(trace.begin(), trace.begin() + 3), head);
  // A paint draws frame, ticks and captions in its own pass and then starts an immediate pass for
  // the field, as a click does. The slice takes the seven lines before that point and three from
  // it on.
  const auto immediate = std::find(trace.begin(), trace.end(), "Pass immediate");
  ASSERT_NE(immediate, trace.end());
  EXPECT_EQ(std::vector<std::string>(immediate - 7, immediate + 3),
            (std::vector<std::string>{"TextColour Navy", "PutText 7 370 16 \"<-208 Draws Back\"",
                                      "PutText 569 370 9 \"Present->\"", "TextColour Blue",
                                      "PutText 260 370 14 \"Past 208 Draws\"", "TextColour Maroon",
                                      "PutText 480 10 17 \"Indicated Number:\"", "Pass immediate",
                                      "TextColour Yellow", "PutText 604 10 3 \" 7 \""}));
}

TEST(PatternsWindow, PaintDrawsFrameTicksAndCaptions) {
  PatternsFixture f;
  const Canvas& s = f.window.Surface();
  EXPECT_TRUE(s.Is(1, 200, Colour::Violet));
  EXPECT_TRUE(s.Is(636, 200, Colour::Violet));
  EXPECT_TRUE(s.Is(300, 438, Colour::Violet));
  for (int row : {1, 100, 208}) {
    EXPECT_TRUE(s.Is(PatternColumnX(row), 357, Colour::Maroon));
    EXPECT_TRUE(s.Is(PatternColumnX(row), 362, Colour::Maroon));
    EXPECT_TRUE(s.Is(PatternColumnX(row), 363, Colour::LightGray)) << "a line's end point is not drawn";
    EXPECT_TRUE(s.Is(PatternColumnX(row) + 1, 360, Colour::LightGray));
  }
  // One pixel of the colour within the rectangle is enough, so these checks prove that a caption
  // stands there in its colour but not what it says.
  auto any = [&s](int left, int top, int right, int bottom, Colour colour) {
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        if (s.Is(x, y, colour)) return true;
    return false;
  };
  EXPECT_TRUE(any(7, 370, 120, 386, Colour::Navy));
  EXPECT_TRUE(any(569, 370, 630, 386, Colour::Navy));
  EXPECT_TRUE(any(260, 370, 370, 386, Colour::Blue));
  EXPECT_TRUE(any(480, 10, 600, 26, Colour::Maroon));
  EXPECT_TRUE(any(604, 10, 630, 26, Colour::Yellow));
}

}  // namespace
}  // namespace kelvask
