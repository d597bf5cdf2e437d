#pragma once
// What chance gives beside each recent-draws view: the view's own figures of the history set
// against a fair 5-of-35 machine. Exact where a distribution gives the figure, simulated
// (seeded, kept by key in the shared cache) where none does. With WaitForSimulation::No a
// simulated range that is not ready yet is left empty and its simulation starts.

#include <array>
#include <optional>

#include "history/DrawHistory.h"
#include "statistics/ChanceFigure.h"
#include "statistics/ExtremeRanges.h"
#include "statistics/RunsTest.h"
#include "statistics/SkipChance.h"
#include "statistics/SlopeChance.h"

namespace kelvask {

// The frequency view's window (`DrawsToTest` 1..5): one number's count, the hottest and
// coldest of the 35 and the counts as a whole.
[[nodiscard]] CountsReference FrequencyViewChance(const DrawHistory& history, int drawsToTest,
                                                     WaitForSimulation wait);

// The conjunction view: the tested number's partners in its `drawn` draws of the window.
struct ConjunctionReference : CountsReference {
  int Number = 0, Drawn = 0;  // the observed extremes are over the 34 partners
};
[[nodiscard]] ConjunctionReference ConjunctionViewChance(const DrawHistory& history, int drawsToTest, int number,
                                                         WaitForSimulation wait);

// The regression view: the slope of each of the five windows (index 1..5) against chance.
struct RegressionReference {
  std::array<SlopeChanceFigure, 6> Windows{};
  std::array<int, 6> Appearances{};
};
[[nodiscard]] RegressionReference RegressionViewChance(const DrawHistory& history, int number);

// The overdue view, in raw scores (before the shift that puts the hottest number at 0): one
// number's score, the hottest (lowest) and coldest (highest) of 35 in fair 208-draw histories,
// and the spread between them (simulated p).
struct OverdueReference {
  ChanceFigure Figure;
  double Hottest = 0, Coldest = 0;  // observed raw scores
  bool Ready = false;               // false while the simulation runs
};
// The one-number score a fair machine gives on average (each block count at 1/7 of its draws).
[[nodiscard]] double ExpectedOverdueScore();
[[nodiscard]] OverdueReference OverdueViewChance(const DrawHistory& history, WaitForSimulation wait);

// The patterns view: the runs test of the indicated number's 208-draw sequence.
[[nodiscard]] RunsFigure PatternsViewChance(const DrawHistory& history, int number);

// The skipping view (`DrawsToTest` 1..6): expected counts of every cell and the pooled test.
// The table's open skip (the draws since the last appearance) is compared like the others,
// although chance makes an unfinished skip a little longer; its one count hardly moves p.
[[nodiscard]] SkipChanceFigure SkippingViewChance(const DrawHistory& history, int drawsToTest, int number);

}  // namespace kelvask
