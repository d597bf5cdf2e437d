/*
 * Measures a whole history against a fair 5-of-35 machine by its number counts, repeats from the
 * draw before, pair counts and gaps. WholeHistoryFairness does all the counting in one call; the p
 * of the pairs comes from simulated fair histories that the shared cache keeps by draw count.
 * AddSimulatedPairs needs only the draw count and the pair statistic already in the figures, so it
 * can be called again on figures that came back without a simulation. Numbers must lie in 1..35,
 * because they index the count tables directly.
 */
#include "statistics/Fairness.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "statistics/CountChance.h"
#include "statistics/Distributions.h"
#include "statistics/FairMachine.h"
#include "statistics/FairSimulation.h"
#include "statistics/SimulationCache.h"

namespace kelvask {
namespace {

constexpr int kPairs = 595;
constexpr int kPairHistories = 200;

// Index 0..594 of the pair a < b of numbers 1..35.
int PairIndex(int a, int b) { return (a - 1) * 35 - (a - 1) * a / 2 + (b - a - 1); }

std::vector<int> CountPairs(std::span<const DrawNumbers> draws) {
  std::vector<int> pairs(kPairs);
  for (const auto& draw : draws) {
    for (std::size_t i = 0; i < 5; ++i) {
      for (std::size_t j = i + 1; j < 5; ++j) {
        const int a = std::min(draw[i], draw[j]), b = std::max(draw[i], draw[j]);
        // PairIndex needs the smaller number first: 34 and 35 give 33 * 35 - 561 + 0 = 594, the
        // last cell.
        ++pairs[static_cast<std::size_t>(PairIndex(a, b))];
      }
    }
  }
  return pairs;
}

double PearsonSum(const std::vector<int>& counts, double expected) {
  double sum = 0;
  for (const int c : counts) sum += (c - expected) * (c - expected) / expected;
  return sum;
}

SimulatedExtremes SimulatePairs(int draws) {
  // The seed follows from the draw count alone, so the count is enough to identify the result in
  // the cache.
  FairMachine machine(std::uint64_t{3'000'000} + static_cast<std::uint64_t>(draws));
  std::vector<double> statistic;
  ExtremesCollector extremes;
  std::vector<DrawNumbers> history(static_cast<std::size_t>(draws));
  const double expected = draws * 10.0 / kPairs;
  for (int h = 0; h < kPairHistories; ++h) {
    // The buffer is refilled while the machine runs on, so the histories differ although it is
    // seeded once.
    for (auto& draw : history) draw = machine.NextDraw();
    const auto pairs = CountPairs(history);
    statistic.push_back(PearsonSum(pairs, expected));
    extremes.Add(pairs);
  }
  SimulatedExtremes result = extremes.Result();
  std::sort(statistic.begin(), statistic.end());
  result.Statistic = std::move(statistic);
  return result;
}

// Every gap between two consecutive appearances of each number, 99 and longer in one cell.
std::vector<int> GapTable(std::span<const DrawNumbers> draws) {
  std::vector<int> table(100);
  std::array<int, 36> last{};
  // -1 marks a number not seen yet, since 0 is a real draw index.
  last.fill(-1);
  for (int d = 0; d < static_cast<int>(draws.size()); ++d) {
    for (const int n : draws[static_cast<std::size_t>(d)]) {
      if (last[static_cast<std::size_t>(n)] >= 0) {
        // Appearances in draws 4 and 10 leave a gap of 5, in neighbouring draws 0. The stretches
        // before a first and after a last appearance are not counted.
        ++table[static_cast<std::size_t>(std::min(d - last[static_cast<std::size_t>(n)] - 1, 99))];
      }
      last[static_cast<std::size_t>(n)] = d;
    }
  }
  return table;
}

}  // namespace

RepeatsFigure RepeatsFromPreviousDraw(std::span<const DrawNumbers> draws) {
  RepeatsFigure figure;
  for (std::size_t d = 1; d < draws.size(); ++d) {
    for (const int n : draws[d]) {
      figure.Repeats += std::find(draws[d - 1].begin(), draws[d - 1].end(), n) != draws[d - 1].end();
    }
  }
  // Without two draws there is nothing to compare, and size() - 1 would wrap around for an empty
  // history.
  if (draws.size() < 2) return figure;
  const boost::math::hypergeometric overlap(5, 5, 35);
  const double pairs = static_cast<double>(draws.size() - 1);
  figure.Expected = pairs * boost::math::mean(overlap);
  // For 36 draws, 35 overlaps give 25 expected repeats and a spread of about 4.35, so 30 repeats
  // have z of about 1.15.
  const double spread = std::sqrt(pairs * boost::math::variance(overlap));
  figure.Test.Statistic = (figure.Repeats - figure.Expected) / spread;
  figure.Test.P = 2.0 * boost::math::cdf(boost::math::complement(boost::math::normal(), std::fabs(figure.Test.Statistic)));
  return figure;
}

double FrequencyTestPower(int draws, double excess, double level) {
  const double shift = excess - 1.0;
  const double lambda = (34.0 / 30.0) * (draws / 7.0) * shift * shift * (1.0 + 1.0 / 34.0);
  const double critical = boost::math::quantile(boost::math::complement(boost::math::chi_squared(34), level));
  // Without a shift or draws the statistic is central chi-squared, which passes the critical value
  // with probability `level`.
  if (lambda <= 0) return level;
  return boost::math::cdf(boost::math::complement(boost::math::non_central_chi_squared(34, lambda), critical));
}

FairnessFigures WholeHistoryFairness(std::span<const DrawNumbers> draws, WaitForSimulation wait) {
  FairnessFigures figures;
  figures.Draws = static_cast<int>(draws.size());
  std::array<int, 35> counts{};
  for (const auto& draw : draws) {
    for (const int n : draw) ++counts[static_cast<std::size_t>(n - 1)];
  }
  // Five different numbers per draw make the plain Pearson sum average 35 * 6/7 = 30; the factor
  // 34/30 lifts that to the 34 degrees of freedom.
  figures.Frequency = AdjustedPearson(counts, 5.0 * figures.Draws / 35.0, 34.0 / 30.0, 34);
  figures.Repeats = RepeatsFromPreviousDraw(draws);

  const auto pairs = CountPairs(draws);
  const auto [lo, hi] = std::minmax_element(pairs.begin(), pairs.end());
  figures.PairMin = *lo;
  figures.PairMax = *hi;
  const int n = figures.Draws;
  // Must be set before AddSimulatedPairs, which ranks it among the simulated ones. An empty
  // history would divide 0 by 0 here.
  figures.Pairs.Statistic = n > 0 ? PearsonSum(pairs, n * 10.0 / kPairs) : 0;
  (void)AddSimulatedPairs(figures, wait);

  figures.Gaps = SkipChance(GapTable(draws));
  figures.Power20Percent = FrequencyTestPower(figures.Draws, 1.2, kChanceLevel);
  return figures;
}

bool AddSimulatedPairs(FairnessFigures& figures, WaitForSimulation wait) {
  const int n = figures.Draws;
  const SimulationKey key{"pairs", n};
  // Captures n by value, because the worker may run the job after this call has returned.
  const auto job = [n] { return SimulatePairs(n); };
  auto& cache = SimulationCache::Shared();
  const auto simulated = wait == WaitForSimulation::Yes ? std::optional(cache.Get(key, job)) : cache.Find(key, job);
  figures.PairsSimulated = simulated.has_value();
  if (simulated) {
    figures.Pairs.P = UpperTailShare(simulated->Statistic, figures.Pairs.Statistic);
    figures.PairMaxBand = simulated->Max;
    figures.PairMinBand = simulated->Min;
  }
  return figures.PairsSimulated;
}

}  // namespace kelvask
