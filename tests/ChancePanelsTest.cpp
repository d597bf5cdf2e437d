// The Fairness Report and Walk-Forward Test panels: the verdict comes first, green when it is
// what chance gives and red when it is not, and nothing is drawn where the Exit button stands.
#include "fairness/ChancePanels.h"

#include <gtest/gtest.h>

#include "statistics/backtest/HistoryFairness.h"
#include "statistics/TwinHistory.h"
#include "tests/FairHistories.h"
#include "tests/HandMadeHistory.h"

namespace kelvask {
namespace {

bool RowHas(const Canvas& canvas, int top, int bottom, Colour colour) {
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < Canvas::Width; ++x)
      if (canvas.Is(x, y, colour)) return true;
  return false;
}

// The Exit button stands at (7, 395) - (632, 435); nothing is drawn under it.
void ExpectButtonsStripUntouched(const Canvas& canvas) {
  for (int y = 395; y < 435; ++y)
    for (int x = 7; x < 632; ++x) ASSERT_TRUE(canvas.Is(x, y, Colour::LightGray)) << x << "," << y;
}

std::vector<DrawRecord> Loaded(int count) {
  FairMachine machine(11);
  std::vector<DrawRecord> draws;
  for (const auto& five : LoadedHistory(machine, count, 2.0))
    draws.push_back(MakeDraw(five[0], five[1], five[2], five[3], five[4]));
  return draws;
}

TEST(ChancePanels, TheVerdictLineIsGreenForAFairMachineAndRedForALoadedOne) {
  const struct {
    std::vector<DrawRecord> Draws;
    Colour Verdict, Not;
  } cases[] = {{TwinArchive(11, 2000), Colour::Green, Colour::Red}, {Loaded(2000), Colour::Red, Colour::Green}};
  for (const auto& c : cases) {
    WalkForwardTest test;
    std::string problem;
    ASSERT_TRUE(RunWalkForward(c.Draws, kDefaultWalkStart, test, problem));
    Canvas walk;
    walk.Draw().BeginPass(PassKind::Paint, true);
    PaintWalkForwardPanel(walk.Draw(), test);
    EXPECT_TRUE(RowHas(walk, 8, 24, c.Verdict));
    EXPECT_FALSE(RowHas(walk, 8, 24, c.Not));
    ExpectButtonsStripUntouched(walk);

    Canvas fair;
    fair.Draw().BeginPass(PassKind::Paint, true);
    PaintFairnessPanel(fair.Draw(), FairnessOfDraws(c.Draws), static_cast<int>(c.Draws.size()));
    EXPECT_TRUE(RowHas(fair, 10, 26, c.Verdict));
    EXPECT_FALSE(RowHas(fair, 10, 26, c.Not));
    ExpectButtonsStripUntouched(fair);
  }
}

TEST(ChancePanels, TheDrawsKeyChangesWithAnyCorrection) {
  auto draws = DrawHistory::Builtin().Archive();
  const auto before = DrawsKey(draws);
  EXPECT_EQ(before, DrawsKey(DrawHistory::Builtin().Archive()));
  draws[100] = MakeDraw(1, 2, 3, 4, 5);
  EXPECT_NE(before, DrawsKey(draws));
  draws.pop_back();
  EXPECT_NE(before, DrawsKey(draws));
}

}  // namespace
}  // namespace kelvask
