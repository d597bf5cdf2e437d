#include "analyses/RegressionWindow.h"

#include <gtest/gtest.h>

#include "analyses/RegressionFigures.h"
#include "shell/Font.h"
#include "tests/CanvasProbe.h"
#include "tests/ShellFixture.h"

namespace kelvask {
namespace {

Rect TextCell(int x, int y, int count) { return Rect{x, y, x + count * AverageCharWidth() + 4, y + kFontCellHeight}; }

// A stroke for every row with the number and none for the others, seen at y 100 where no
// text reaches, left of the windows of 52 draws and fewer whose trend lines may be steep.
void ExpectStrokes(const Canvas& c, const Appearances& appeared) {
  for (int row = 1; row < WindowStart[3]; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(c.Is(RowX(row), 100, Colour::Purple), appeared[static_cast<std::size_t>(row)] == 1);
    EXPECT_TRUE(c.Is(RowX(row), 369, Colour::Navy));  // the time tick under every draw
  }
}

TEST(RegressionWindow, BuiltinNumberSeven) {
  ShellFixture f;
  f.app.State.TestedNumber = 7;
  TMainWindow& w = f.OpenFromMain(1001);
  const Canvas& c = w.Surface();
  ExpectStrokes(c, MarkAppearances(f.app.History(), 7));

  // Trend lines: 208 draws from (9, 308) to (629, 297) in Blue; 13 draws from (594, -50) to
  // (629, 161) in Magenta, crossing x 620 near y 107.
  EXPECT_GT(CountIn(c, Rect{319, 300, 320, 306}, Colour::Blue), 1);
  EXPECT_GT(CountIn(c, Rect{620, 104, 621, 111}, Colour::Magenta), 1);
  EXPECT_GT(CountIn(c, Rect{626, 157, 628, 166}, Colour::Magenta), 1);
  EXPECT_GT(CountIn(c, Rect{500, 225, 501, 236}, Colour::Gray), 1);  // 52 draws: (477, 239) to (629, 229)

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
  TMainWindow& w = f.OpenFromMain(1001);
  struct Step {
    bool Menu;
    int Id, Number;
  };
  constexpr Step kSteps[] = {{false, 1015, 35}, {false, 1016, 1}, {false, 1016, 2}, {true, 607, 7}, {true, 601, 1}};
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.Id);
    MarkOutsideRepaintRect(w.Surface());
    const Canvas before = w.Surface();
    if (step.Menu) f.host.ChooseMenuItem(w, step.Id);
    else f.host.ClickButton(w, step.Id);
    EXPECT_EQ(f.app.State.TestedNumber, step.Number);
    EXPECT_EQ(DifferencesOutside(before, w.Surface(), Canvas::kRepaintRect), 0);
    EXPECT_GT(DifferencesInside(before, w.Surface(), Canvas::kRepaintRect), 100);
    ExpectStrokes(w.Surface(), MarkAppearances(f.app.History(), step.Number));
  }
}

TEST(RegressionWindow, NumberOneHasAFlatThirteenDrawLine) {
  ShellFixture f;
  const Canvas& c = f.OpenFromMain(1001).Surface();
  ASSERT_EQ(f.app.State.TestedNumber, 1);
  EXPECT_TRUE(c.Is(600, 161, Colour::Magenta));
  EXPECT_TRUE(c.Is(620, 161, Colour::Magenta));
  EXPECT_EQ(CountIn(c, Rect{596, 140, 628, 158}, Colour::Magenta), 0);
}

}  // namespace
}  // namespace kelvask
