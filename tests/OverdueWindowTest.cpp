#include "analyses/OverdueWindow.h"

#include <gtest/gtest.h>

#include "analyses/ChartLabels.h"
#include "analyses/OverdueFigures.h"
#include "shell/Font.h"
#include "support/ShellFixture.h"
#include "tests/CanvasProbe.h"

namespace kelvask {
namespace {

TEST(OverdueWindow, BuiltinBarsGuidesAndRatings) {
  ShellFixture f;
  TWindow& w = f.OpenFromMain(CommandId::OpenOverdue);
  EXPECT_EQ(f.app.State.ViewState, View::Overdue);
  const Canvas& c = w.Surface();
  // Every bar is in the picture docs/overdue.png (docs_pictures); here the figures that say
  // the chart is the right one.
  for (int n = 1; n <= 35; ++n) EXPECT_TRUE(c.Is(NumberBarX(n), 355, Colour::Maroon)) << n;
  // 25 is the coldest (328 pixels), 4 the hottest: a stub with no guide.
  // A line leaves out its end point, so the bar's highest pixel is one below its top.
  EXPECT_TRUE(c.Is(NumberBarX(25), 355 - 328 + 1, Colour::Maroon));
  EXPECT_FALSE(c.Is(NumberBarX(25), 355 - 328, Colour::Maroon));
  EXPECT_TRUE(c.Is(NumberBarX(4), 353, Colour::LightGray));
  // The guide of 25 runs just above its top, dotted, from x 45.
  const Rect guide{45, 355 - 328 - 1, NumberBarX(1) - 2, 355 - 328};
  EXPECT_GT(CountIn(c, guide, Colour::Magenta), 3);
  EXPECT_GT(CountIn(c, guide, Colour::LightGray), 3);

  // Ratings 0..10, 33 pixels apart, Blue ticks from 1 on.
  for (int k = 0; k <= 10; ++k) {
    SCOPED_TRACE(k);
    EXPECT_GT(CountIn(c, Rect{18, 347 - 33 * k, 18 + 2 * AverageCharWidth() + 2, 363 - 33 * k}, Colour::Navy), 3);
    EXPECT_EQ(c.Is(37, 355 - 33 * k, Colour::Blue), k >= 1);
  }
  EXPECT_TRUE(c.Is(36, 355 - 330, Colour::Blue));
  EXPECT_TRUE(c.Is(40, 200, Colour::Green));
  EXPECT_TRUE(c.Is(73, 357, Colour::Green));
}

TEST(OverdueWindow, TraceOfRatingsAndTheFirstBars) {
  ShellFixture f;
  const auto trace = PaintTrace(f.OpenFromMain(CommandId::OpenOverdue));
  EXPECT_TRUE(HasRun(trace, {"DrawLine 40 5 40 356 solid 3 Green", "TextColour Navy", "PutText 18 347 2 \" 0\"",
                             "DrawLine 36 322 39 322 solid 1 Blue", "PutText 18 314 2 \" 1\""}));
  EXPECT_TRUE(HasRun(trace, {"DrawLine 36 25 39 25 solid 1 Blue", "PutText 18 17 2 \"10\""}));
  // 25 (328 pixels) with its guide just above the top; 4, the hottest, a stub without one.
  EXPECT_TRUE(HasRun(trace, {"DrawLine 449 355 449 27 solid 3 Maroon", "DrawLine 45 26 449 26 dotted 1 Magenta"}));
  EXPECT_TRUE(HasRun(trace, {"DrawLine 113 355 113 356 solid 3 Maroon"}));
}

}  // namespace
}  // namespace kelvask
