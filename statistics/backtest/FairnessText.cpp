/*
 * Turns computed fairness figures into table rows, a verdict and a sentence on detection power.
 * FairnessRows formats the figures, and FairnessVerdict then reads just P and Ready from such
 * rows, so both rest on the same values. Nothing is kept between calls, and the pairs' simulation
 * may still be running when they are made.
 */
#include "statistics/backtest/FairnessText.h"

#include <algorithm>
#include <cstdio>

namespace kelvask {
namespace {

std::string Fixed(double v, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
  return buffer;
}

std::string OnDf(double statistic, int df) { return Fixed(statistic, 1) + " on " + std::to_string(df) + " df"; }

}  // namespace

std::vector<FairnessRow> FairnessRows(const FairnessFigures& f) {
  // Without a Df the fallback is 34, one less than the 35 numbers, because their counts have a
  // fixed sum.
  const int frequencyDf = f.Frequency.Df.value_or(34);
  std::vector<FairnessRow> rows = {
      {"the 35 numbers' counts (Pearson x 34/30)", OnDf(f.Frequency.Statistic, frequencyDf),
       "about " + std::to_string(frequencyDf), f.Frequency.P},
      {"numbers repeated from the draw before", std::to_string(f.Repeats.Repeats), Fixed(f.Repeats.Expected, 1),
       f.Repeats.Test.P},
      {"the 595 pairs' counts (Pearson, 200 fair histories)",
       Fixed(f.Pairs.Statistic, 1) + ", top pair " + std::to_string(f.PairMax) + "x",
       f.PairsSimulated ? "top pair " + Fixed(f.PairMaxBand.Lo, 0) + " to " + Fixed(f.PairMaxBand.Hi, 0) + "x"
                        : std::string(kWorkingOut),
       f.Pairs.P, f.PairsSimulated}};
  if (f.Gaps.Test) {
    const int gapsDf = f.Gaps.Test->Df.value_or(0);
    rows.push_back({"the gaps between appearances, (1/7)(6/7)^k", OnDf(f.Gaps.Test->Statistic, gapsDf),
                    "about " + std::to_string(gapsDf), f.Gaps.Test->P});
  }
  return rows;
}

std::string FairnessVerdict(const std::vector<FairnessRow>& rows) {
  double smallest = 1;
  bool ready = true;
  for (const FairnessRow& row : rows) {
    // A row still being simulated has no known p, so it is kept out of the minimum.
    if (row.Ready) smallest = std::min(smallest, row.P);
    ready = ready && row.Ready;
  }
  // An unfinished row holds back a calm verdict but not a rare one: ready p-values of 0.40 and
  // 0.001 reach the last sentence at once.
  if (smallest >= kChanceLevel && !ready)
    return "Being worked out: the tests found nothing rare so far, and a fair machine's figures are still being simulated.";
  if (smallest >= kChanceLevel) return "As chance gives: every test of the whole history finds what a fair machine gives.";
  return "Not every test is as chance gives: the rarest is " + ChanceVerdict(smallest) + ".";
}

std::string PowerSentence(const FairnessFigures& f) {
  return "With " + std::to_string(f.Draws) +
         " draws, a number drawn 20% more often than chance would be detected at the 5% level with probability " +
         Fixed(f.Power20Percent, 2) + ".";
}

}  // namespace kelvask
