// The walk-forward test: its counts on a hand-made history, its figures against the analyses'
// own, and its verdict on a loaded machine and on a fair one.
#include "statistics/backtest/WalkForward.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "analyses/OverdueFigures.h"
#include "analyses/RegressionFigures.h"
#include "shell/RandomSet.h"
#include "statistics/FairMachine.h"
#include "statistics/TwinHistory.h"
#include "statistics/backtest/WalkForwardText.h"
#include "tests/FairHistories.h"
#include "tests/HandMadeHistory.h"

namespace kelvask {
namespace {

const WalkResult& Find(const WalkForwardTest& test, WalkRule rule, std::optional<int> window) {
  for (const WalkResult& r : test.Results)
    if (r.Rule == rule && r.Window == window) return r;
  static const WalkResult none{};
  ADD_FAILURE() << WalkRuleName(rule) << " was not tested";
  return none;
}

// Draws 0..49 alternate 1-5 and 6-10, then five draws chosen so that hot/52 meets a tie of
// four numbers at 25 (the smaller one must win) and sees only the draws before each draw.
std::vector<DrawRecord> HandMadeDraws() {
  std::vector<DrawRecord> draws;
  for (int d = 0; d < 50; ++d) draws.push_back(d % 2 == 0 ? MakeDraw(1, 2, 3, 4, 5) : MakeDraw(6, 7, 8, 9, 10));
  draws.push_back(MakeDraw(1, 2, 3, 4, 6));      // 50
  draws.push_back(MakeDraw(1, 2, 11, 12, 13));   // 51
  draws.push_back(MakeDraw(1, 2, 3, 20, 21));    // 52: hot/52 picks 1 2 3 4 6, 3 matches
  draws.push_back(MakeDraw(4, 6, 7, 8, 9));      // 53: 4 beats 7..10 at 25 each, 2 matches
  draws.push_back(MakeDraw(5, 10, 30, 31, 32));  // 54: 0 matches
  return draws;
}

TEST(WalkForward, CountsHotAndRepeatOnAHandMadeHistory) {
  const auto draws = HandMadeDraws();
  const WalkFigures figures(draws);
  EXPECT_EQ(figures.Choose(WalkRule::Hot, 52, 52), (WalkPick{1, 2, 3, 4, 6}));
  EXPECT_EQ(figures.Choose(WalkRule::Hot, 52, 53), (WalkPick{1, 2, 3, 4, 6}));
  EXPECT_EQ(figures.Choose(WalkRule::Repeat, std::nullopt, 53), (WalkPick{1, 2, 3, 20, 21}));

  WalkForwardTest test;
  std::string problem;
  ASSERT_TRUE(RunWalkForward(draws, 1, test, problem)) << problem;
  const WalkResult& hot = Find(test, WalkRule::Hot, 52);
  EXPECT_EQ(hot.Tested, 3);  // the window applies from draw 52 on
  EXPECT_EQ(hot.Histogram, (std::array<long long, 6>{1, 0, 1, 1, 0, 0}));
  EXPECT_DOUBLE_EQ(hot.Mean, 5.0 / 3);
  // Draws 1..49 alternate (no match), then 1, 2, 2, 0, 0 matches.
  const WalkResult& repeat = Find(test, WalkRule::Repeat, std::nullopt);
  EXPECT_EQ(repeat.Tested, 54);
  EXPECT_EQ(repeat.Histogram, (std::array<long long, 6>{51, 1, 2, 0, 0, 0}));
  EXPECT_DOUBLE_EQ(repeat.Mean, 5.0 / 54);
  // Fewer than 208 draws: overdue never applies; the 208 and 104 windows never do either.
  for (const WalkResult& r : test.Results) {
    EXPECT_NE(r.Rule, WalkRule::Overdue);
    EXPECT_TRUE(!r.Window || *r.Window <= 52) << *r.Window;
  }

  ASSERT_TRUE(RunWalkForward(draws, 53, test, problem));
  EXPECT_EQ(Find(test, WalkRule::Hot, 52).Histogram, (std::array<long long, 6>{1, 0, 1, 0, 0, 0}));
  EXPECT_FALSE(RunWalkForward(draws, 55, test, problem));
  EXPECT_NE(problem.find("1..54"), std::string::npos) << problem;
  EXPECT_FALSE(RunWalkForward(draws, 0, test, problem));
}

// The rules rank by what the windows show: at draw t the figures equal the analyses' own over
// a history that ends with draw t - 1.
TEST(WalkForward, FiguresAreTheAnalysesOwn) {
  const auto archive = DrawHistory::Builtin().Archive();
  const WalkFigures figures(archive);
  for (int t : {208, 300, 455}) {
    DrawHistory before;
    std::string problem;
    ASSERT_TRUE(DrawHistory::FromArchive({archive.begin(), archive.begin() + t}, before, problem)) << problem;
    EXPECT_EQ(figures.OverdueScores(t), ComputeOverdueScores(before).RawScore) << t;
    for (int w = 1; w <= 5; ++w) {
      const int length = WindowLength[static_cast<std::size_t>(w)];
      EXPECT_EQ(figures.Counts(t, length), CountNumbers(before, WindowStart[static_cast<std::size_t>(w)])) << t;
      const auto factors = figures.RegressionFactors(t, length);
      for (int n = 1; n <= 35; ++n)
        EXPECT_NEAR(factors[static_cast<std::size_t>(n)], FitWindow(MarkAppearances(before, n), w).Slope * 1000, 1e-9)
            << "t " << t << " window " << length << " number " << n;
    }
  }
  // The random rule is the random-set generator from the draw's own seed.
  RandomState state;
  state.RandomSeed = RandomRuleSeed(300);
  DrawRandomSet(state);
  const auto pick = figures.Choose(WalkRule::Random, std::nullopt, 300);
  for (auto n : state.RandomSet) EXPECT_NE(std::find(pick.begin(), pick.end(), n), pick.end());
  EXPECT_NE(RandomRuleSeed(300), RandomRuleSeed(301));
}

// A pick tried first is kept only when it is the rule's own pick: asked with the right pick,
// with the pick of the draw before, of another rule, and with one number swapped for its
// neighbour (which on the hand-made history meets ties, where the smaller number must win),
// Choose gives what it gives when asked afresh.
TEST(WalkForward, ACandidatePickIsKeptOnlyWhenItIsTheRulesOwn) {
  const auto handMade = HandMadeDraws();
  const auto builtin = DrawHistory::Builtin().Archive();
  struct Pair {
    WalkRule Rule;
    std::optional<int> Window;
  };
  std::vector<Pair> pairs;
  for (WalkRule rule : {WalkRule::Hot, WalkRule::Cold, WalkRule::Trend})
    for (int w : {52, 26, 13}) pairs.push_back({rule, w});
  pairs.push_back({WalkRule::Overdue, std::nullopt});
  for (const auto* archive : {&handMade, &builtin}) {
    const WalkFigures figures(*archive);
    for (int t = 53; t < figures.Draws(); ++t) {
      for (const Pair& pair : pairs) {
        if (!WalkFigures::Applies(pair.Rule, pair.Window, t)) continue;
        const WalkPick want = figures.Choose(pair.Rule, pair.Window, t);
        std::vector<WalkPick> candidates = {want, figures.Choose(WalkRule::Repeat, std::nullopt, t)};
        // The pick made before, where the rule already applied then.
        if (WalkFigures::Applies(pair.Rule, pair.Window, t - 1))
          candidates.push_back(figures.Choose(pair.Rule, pair.Window, t - 1));
        for (std::size_t i = 0; i < 5; ++i) {
          WalkPick swapped = want;
          const int neighbour = swapped[i] + (swapped[i] < 35 ? 1 : -1);
          if (std::find(want.begin(), want.end(), neighbour) != want.end()) continue;
          swapped[i] = neighbour;
          std::sort(swapped.begin(), swapped.end());
          candidates.push_back(swapped);
        }
        for (const WalkPick& candidate : candidates)
          ASSERT_EQ(figures.Choose(pair.Rule, pair.Window, t, &candidate), want)
              << WalkRuleName(pair.Rule) << " at draw " << t << " of " << figures.Draws();
      }
    }
  }
}

// A machine that draws number 1 twice as often as chance gives.
std::vector<DrawRecord> LoadedDraws(int count, std::uint64_t seed) {
  FairMachine machine(seed);
  std::vector<DrawRecord> draws;
  for (const auto& five : LoadedHistory(machine, count, 2.0))
    draws.push_back(MakeDraw(five[0], five[1], five[2], five[3], five[4]));
  return draws;
}

// From a few draws the spread is wide, but a mean of matches lies in 0..5, and so does its interval.
TEST(WalkForward, TheIntervalStaysWithinNoneToAllFiveMatches) {
  const auto draws = DrawHistory::Builtin().Archive();
  for (int from : {static_cast<int>(draws.size()) - 3, static_cast<int>(draws.size()) - 2, kDefaultWalkStart}) {
    WalkForwardTest test;
    std::string problem;
    ASSERT_TRUE(RunWalkForward(draws, from, test, problem)) << problem;
    for (const WalkResult& r : test.Results) {
      EXPECT_GE(r.Low, 0.0) << PairName(r) << " from " << from;
      EXPECT_LE(r.High, 5.0) << PairName(r) << " from " << from;
      EXPECT_LE(r.Low, r.Mean);
      EXPECT_GE(r.High, r.Mean);
    }
  }
}

TEST(WalkForward, HotBeatsChanceOnALoadedMachineOnlyWhereItIsLoaded) {
  WalkForwardTest loaded, fair;
  std::string problem;
  ASSERT_TRUE(RunWalkForward(LoadedDraws(2000, 11), kDefaultWalkStart, loaded, problem)) << problem;
  ASSERT_TRUE(RunWalkForward(TwinArchive(11, 2000), kDefaultWalkStart, fair, problem)) << problem;
  // Number 1 comes up in 2 of 7 draws instead of 1 of 7: hot nearly always holds it.
  for (int w : kWalkWindows) {
    EXPECT_LT(Find(loaded, WalkRule::Hot, w).P, w >= 26 ? 1e-4 : 1e-2) << w;
    EXPECT_GT(Find(fair, WalkRule::Hot, w).P, 0.01) << w;
  }
  EXPECT_EQ(loaded.Results[loaded.Best].Rule, WalkRule::Hot);
  EXPECT_LT(loaded.BestAdjustedP, 1e-3);
  // The best line reads as a sentence also when p is below what it shows to four places.
  const std::string line = WalkBestLine(loaded);
  EXPECT_NE(line.find("p < 0.0001;"), std::string::npos) << line;
  EXPECT_EQ(line.find("= <"), std::string::npos) << line;
  EXPECT_NE(WalkBestLine(fair).find(", p = 0."), std::string::npos) << WalkBestLine(fair);
  EXPECT_GT(fair.BestAdjustedP, 0.05);
  // Every pair tries the same draws; chance gives C(5,k) C(30,5-k) of the C(35,5) sets k matches.
  constexpr std::array<double, 6> kSetsWithMatches = {142506, 137025, 40600, 4350, 150, 1};
  for (const WalkResult& r : fair.Results) {
    EXPECT_EQ(r.Tested, 2000 - kDefaultWalkStart);
    for (std::size_t k = 0; k < 6; ++k) EXPECT_NEAR(r.Expected[k], r.Tested * kSetsWithMatches[k] / 324632, 1e-9);
    EXPECT_LE(r.Low, r.Mean);
    EXPECT_GE(r.High, r.Mean);
  }
  EXPECT_EQ(fair.Results.size(), 18u);
}

// The kept test plays again only the draws a change reaches: after every kind of change it
// must give what a fresh test gives. A block of ten equal draws in the middle moves every
// window's counts for the 208 draws after it, so a kept row that should have been played
// again shows in some pair's histogram.
TEST(WalkForward, KeptTestEqualsAFreshOneAfterEveryChange) {
  auto draws = TwinArchive(5, 700);
  const auto block = [](std::vector<DrawRecord> a, int first) {
    for (int d = first; d < first + 10; ++d) a[static_cast<std::size_t>(d)] = MakeDraw(1, 2, 3, 4, 5);
    return a;
  };
  const auto appended = [](std::vector<DrawRecord> a) {
    for (const auto& d : TwinArchive(9, 3)) a.push_back(d);
    return a;
  };
  struct Change {
    const char* Name;
    std::vector<DrawRecord> Draws;
    int From;
  };
  const std::vector<Change> changes = {
      {"the first test", draws, kDefaultWalkStart},
      {"the same history again", draws, kDefaultWalkStart},
      {"a block in the middle", block(draws, 300), kDefaultWalkStart},
      {"the block taken back", draws, kDefaultWalkStart},
      {"a block before the first tested draw", block(draws, 100), kDefaultWalkStart},
      {"a block at the end", block(draws, 690), kDefaultWalkStart},
      {"three draws more", appended(draws), kDefaultWalkStart},
      {"fifty draws fewer", {draws.begin(), draws.end() - 50}, kDefaultWalkStart},
      {"another history altogether", TwinArchive(77, 690), kDefaultWalkStart},
      {"the first history again", draws, kDefaultWalkStart},
      {"the other history with a block", block(TwinArchive(77, 690), 400), kDefaultWalkStart},
      {"a third history", TwinArchive(78, 650), kDefaultWalkStart},
      {"the first history once more", draws, kDefaultWalkStart},
      {"another first tested draw", draws, 400},
      {"the first draw changed", block(draws, 0), 400},
  };
  KeptWalkForward kept;
  for (const Change& c : changes) {
    WalkForwardTest fresh, again;
    std::string problem;
    ASSERT_TRUE(RunWalkForward(c.Draws, c.From, fresh, problem)) << problem;
    ASSERT_TRUE(kept.Run(c.Draws, c.From, again, problem)) << problem;
    EXPECT_EQ(again.From, fresh.From) << c.Name;
    EXPECT_EQ(again.Draws, fresh.Draws) << c.Name;
    EXPECT_EQ(again.Best, fresh.Best) << c.Name;
    EXPECT_EQ(again.BestAdjustedP, fresh.BestAdjustedP) << c.Name;
    ASSERT_EQ(again.Results.size(), fresh.Results.size()) << c.Name;
    for (std::size_t i = 0; i < fresh.Results.size(); ++i) {
      const WalkResult &got = again.Results[i], &want = fresh.Results[i];
      EXPECT_EQ(got.Rule, want.Rule);
      EXPECT_EQ(got.Window, want.Window);
      EXPECT_EQ(got.Histogram, want.Histogram) << c.Name << ": " << PairName(want);
      EXPECT_EQ(got.P, want.P) << c.Name << ": " << PairName(want);
    }
  }
  // One draw changed at a time, each taken back by the next: every pair's reach must end
  // exactly where its window does, or the pick at the window's far end stays as it was.
  for (int d = 230; d < 330; ++d) {
    auto changed = draws;
    changed[static_cast<std::size_t>(d)] = MakeDraw(31, 32, 33, 34, 35);
    WalkForwardTest fresh, again;
    std::string problem;
    ASSERT_TRUE(RunWalkForward(changed, kDefaultWalkStart, fresh, problem)) << problem;
    ASSERT_TRUE(kept.Run(changed, kDefaultWalkStart, again, problem)) << problem;
    ASSERT_EQ(again.Results.size(), fresh.Results.size());
    for (std::size_t i = 0; i < fresh.Results.size(); ++i)
      EXPECT_EQ(again.Results[i].Histogram, fresh.Results[i].Histogram) << "draw " << d << ": " << PairName(fresh.Results[i]);
  }
  // A first tested draw outside the history is refused as a fresh test refuses it.
  WalkForwardTest test;
  std::string problem;
  EXPECT_FALSE(kept.Run(draws, 0, test, problem));
  EXPECT_NE(problem.find("1..699"), std::string::npos) << problem;
}

}  // namespace
}  // namespace kelvask
