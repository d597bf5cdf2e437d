#pragma once
// Exact chance references for counts of numbers: how often one number comes up in a window
// of draws, and whether a set of counts as a whole lies as far from the expected count as a
// fair machine allows. Distributions are Boost.Math's.

#include <span>

#include "statistics/ChanceFigure.h"

namespace kelvask {

// The central 95% band of a Binomial(trials, p) count: Lo is the smallest k with
// P(X <= k) >= 0.025, Hi the smallest k with P(X <= k) >= 0.975.
[[nodiscard]] ChanceBand CentralBinomialBand(int trials, double p);

// Pearson's statistic of the counts against one common expected count, multiplied by
// `adjustment` (draws take several numbers without replacement, so counts vary less than a
// multinomial's), against chi-squared with `df` degrees of freedom; p is its upper tail.
[[nodiscard]] ChanceTest AdjustedPearson(std::span<const int> counts, double expected, double adjustment, int df);

// One number's count in `draws` draws of a fair 5-of-35 machine is Binomial(draws, 1/7); the
// 35 counts' Pearson statistic, times 34/30, is chi-squared with 34 degrees of freedom.
// `counts` holds the 35 counts of numbers 1..35; the extreme ranges are filled by the caller.
[[nodiscard]] ChanceFigure FrequencyChance(std::span<const int> counts, int draws);

// Given that the tested number came up in `drawn` draws, each other number's count with it is
// Binomial(drawn, 4/34); the 34 partners' Pearson statistic, times 33/30, is chi-squared with
// 33 degrees of freedom. `partnerCounts` holds the 34 counts of the other numbers.
[[nodiscard]] ChanceFigure ConjunctionChance(std::span<const int> partnerCounts, int drawn);

}  // namespace kelvask
