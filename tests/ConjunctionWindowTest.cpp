#include "analyses/ConjunctionWindow.h"

#include <gtest/gtest.h>

#include "tests/ShellFixture.h"

namespace kelvask {
namespace {

struct ConjunctionFixture : ShellFixture {
  ConjunctionFixture() : window(dynamic_cast<TConjunctionWindow&>(OpenFromMain(1002))) {}
  int Tested() const { return app.State.TestedNumber; }
  TConjunctionWindow& window;
};

TEST(ConjunctionWindow, OpensOnTheLast208DrawsWithNoClickPending) {
  ConjunctionFixture f;
  EXPECT_EQ(f.app.State.ViewState, 3);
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
    f.host.LeftClick(f.window, row.X, row.Y, false);
    EXPECT_EQ(f.window.ConjunctionClickX(), row.X);
    EXPECT_EQ(f.Tested(), 1);  // stored, not yet applied
    EXPECT_TRUE(f.window.RepaintPending());
    f.host.RunUntilIdle();
    EXPECT_EQ(f.Tested(), row.Number);
  }
}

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
    f.host.RunUntilIdle();
    EXPECT_EQ(f.Tested(), 16);
  }
}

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
  f.host.ClickButton(f.window, 719);  // "52 Draws"
  EXPECT_EQ(f.app.State.DrawsToTest, 3);
  EXPECT_EQ(f.Tested(), 23);
  EXPECT_EQ(f.window.ConjunctionClickX(), 413);
}

TEST(ConjunctionWindow, TestedNumberCarriesOverFromTheRegressionWindow) {
  ShellFixture f;
  TMainWindow& regression = f.OpenFromMain(1001);
  f.host.ChooseMenuItem(regression, 617);
  f.host.ClickButton(regression, 1013);
  f.OpenFromMain(1002);
  EXPECT_EQ(f.app.State.TestedNumber, 17);
}

}  // namespace
}  // namespace kelvask
