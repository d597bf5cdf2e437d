// The Fairness Report and Walk-Forward Test panels: the verdict comes first, green when it is
// what chance gives and red when it is not, and nothing is drawn where the Exit button stands.
#include "fairness/ChancePanels.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>

#include "history/Calendar.h"
#include "shell/Font.h"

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

// On the longest history the figures are widest: on every row each text ends at least a space
// before the next one starts, so no two figures run together.
TEST(ChancePanels, TheWalkForwardColumnsStayApartOnTheLongestHistory) {
  const auto draws = TwinArchive(3, kLastDefinedDraw + 1);
  WalkForwardTest test;
  std::string problem;
  ASSERT_TRUE(RunWalkForward(draws, kDefaultWalkStart, test, problem));
  Canvas canvas;
  std::vector<std::string> trace;
  canvas.SetTrace(&trace);
  canvas.Draw().BeginPass(PassKind::Paint, true);
  PaintWalkForwardPanel(canvas.Draw(), test);
  std::map<int, std::map<int, std::string>> rows;  // y -> x -> text
  for (const std::string& line : trace) {
    int x = 0, y = 0, length = 0;
    char text[128] = {};
    if (std::sscanf(line.c_str(), "PutText %d %d %d \"%127[^\"]\"", &x, &y, &length, text) == 4) rows[y][x] = text;
  }
  ASSERT_GT(rows.size(), 18u);
  for (const auto& [y, texts] : rows)
    for (auto at = texts.begin(); std::next(at) != texts.end(); ++at)
      EXPECT_LE(at->first + TextWidth(at->second) + TextWidth(" "), std::next(at)->first)
          << "row " << y << ": '" << at->second << "' runs into '" << std::next(at)->second << "'";
}

// Each test's verdict stands whole beside its p: "rarer than 1 in 100" must not lose its last
// digit, nor "rarer than 1 in 1,000" its thousands.
TEST(ChancePanels, TheFairnessVerdictsAreWholeOnALoadedHistory) {
  const auto draws = Loaded(2000);
  Canvas canvas;
  std::vector<std::string> trace;
  canvas.SetTrace(&trace);
  canvas.Draw().BeginPass(PassKind::Paint, true);
  PaintFairnessPanel(canvas.Draw(), FairnessOfDraws(draws), static_cast<int>(draws.size()));
  const std::set<std::string> whole = {"as chance gives", "rarer than 1 in 20", "rarer than 1 in 100",
                                       "rarer than 1 in 1,000"};
  int verdicts = 0, rare = 0;
  for (const std::string& line : trace) {
    int x = 0, y = 0, length = 0;
    char text[128] = {};
    if (std::sscanf(line.c_str(), "PutText %d %d %d \"%127[^\"]\"", &x, &y, &length, text) != 4 || x != 500) continue;
    ++verdicts;
    rare += std::string(text) == "rarer than 1 in 1,000" ? 1 : 0;
    EXPECT_TRUE(whole.contains(text)) << "row " << y << ": '" << text << "'";
    EXPECT_LE(x + TextWidth(text), 626) << text;
  }
  EXPECT_EQ(verdicts, 4);
  EXPECT_GE(rare, 1);  // the counts of a machine that draws number 1 twice as often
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
