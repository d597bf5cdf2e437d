#pragma once
// Whole-history fairness: does the history as a whole look like the output of a fair 5-of-35
// machine? Each figure states its model beside it. Input is every draw, oldest first.

#include <array>
#include <span>

#include "statistics/ChanceFigure.h"
#include "statistics/ExtremeRanges.h"
#include "statistics/SkipChance.h"

namespace kelvask {

using DrawNumbers = std::array<int, 5>;

struct RepeatsFigure {
  int Repeats = 0;       // numbers of each draw that were also in the draw before
  double Expected = 0;   // 5/7 per pair of consecutive draws
  ChanceTest Test;       // z of the total, two-sided p
};

struct FairnessFigures {
  int Draws = 0;
  ChanceTest Frequency;       // the 35 counts, Pearson times 34/30, 34 degrees of freedom
  RepeatsFigure Repeats;
  ChanceTest Pairs;           // the 595 pair counts' Pearson statistic, p simulated
  ChanceBand PairMaxBand, PairMinBand;  // simulated ranges of the most and least drawn pair
  bool PairsSimulated = true;  // false while the fair histories behind p and the ranges are simulated
  int PairMax = 0, PairMin = 0;         // observed
  SkipChanceFigure Gaps;      // every gap between two appearances of a number, 99+ pooled
  double Power20Percent = 0;  // chance that a number drawn 20% more often is detected at 5%
};

// A number in a fair draw also stands in the next one as often as a hypergeometric(35, 5, 5)
// count says: mean 5/7, variance 5 (1/7)(6/7)(30/34); consecutive overlaps are independent.
[[nodiscard]] RepeatsFigure RepeatsFromPreviousDraw(std::span<const DrawNumbers> draws);

// Every pair of numbers shares a fair draw with probability 10/595; the pairs' Pearson
// statistic is compared with the same statistic of 200 simulated fair histories of as many
// draws (seeded with 3,000,000 plus the draws). Without waiting, a figure whose fair histories
// are not simulated yet comes back with PairsSimulated false and its simulation queued.
[[nodiscard]] FairnessFigures WholeHistoryFairness(std::span<const DrawNumbers> draws,
                                                   WaitForSimulation wait = WaitForSimulation::Yes);
// Fills in p and the ranges of the pairs figure from the fair histories of as many draws as
// `figures` counts, once they are simulated: a figure left without them is completed so,
// without counting its draws again. False (PairsSimulated false) while they are not ready.
bool AddSimulatedPairs(FairnessFigures& figures, WaitForSimulation wait);

// The power of the frequency test (Pearson times 34/30 against chi-squared with 34 degrees of
// freedom, level `level`) against a machine that draws one number `excess` times more often
// than chance (1.2 for 20% more) and the other 34 equally: the statistic is then non-central
// chi-squared with non-centrality (34/30) (D/7) (excess - 1)^2 (1 + 1/34). This is the usual
// approximation for small excesses; for large ones (twice as often) it overstates the power.
[[nodiscard]] double FrequencyTestPower(int draws, double excess, double level);

}  // namespace kelvask
