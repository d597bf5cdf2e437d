#include "statistics/CountChance.h"

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/chi_squared.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <utility>

namespace kelvask {
namespace {

// The smallest k with P(X <= k) >= level, searched from Boost's own quantile.
int SmallestCountReaching(const boost::math::binomial& dist, double level) {
  const int trials = static_cast<int>(dist.trials());
  int k = static_cast<int>(std::floor(boost::math::quantile(dist, level)));
  k = std::clamp(k, 0, trials);
  while (k > 0 && boost::math::cdf(dist, k - 1) >= level) --k;
  while (k < trials && boost::math::cdf(dist, k) < level) ++k;
  return k;
}

}  // namespace

ChanceBand CentralBinomialBand(int trials, double p) {
  if (trials <= 0) return {0, 0};
  // The band depends on trials and p alone, and the windows ask for the same few at every
  // paint: each is searched once and kept (the quantile search costs more than the paint).
  static std::mutex mutex;
  static std::map<std::pair<int, double>, ChanceBand> kept;
  const std::pair key{trials, p};
  {
    std::lock_guard lock(mutex);
    if (auto it = kept.find(key); it != kept.end()) return it->second;
  }
  const boost::math::binomial dist(trials, p);
  const ChanceBand band{static_cast<double>(SmallestCountReaching(dist, 0.025)),
                        static_cast<double>(SmallestCountReaching(dist, 0.975))};
  std::lock_guard lock(mutex);
  kept.emplace(key, band);
  return band;
}

ChanceTest AdjustedPearson(std::span<const int> counts, double expected, double adjustment, int df) {
  ChanceTest test;
  test.Df = df;
  if (expected <= 0) return test;  // nothing drawn: nothing to test, p stays 1
  double sum = 0;
  for (const int c : counts) sum += (c - expected) * (c - expected) / expected;
  test.Statistic = sum * adjustment;
  test.P = boost::math::cdf(boost::math::complement(boost::math::chi_squared(df), test.Statistic));
  return test;
}

namespace {

// `trials` chances of probability p per count, Pearson's statistic adjusted.
ChanceFigure CountFigure(std::span<const int> counts, int trials, double p, double adjustment, int df) {
  ChanceFigure figure;
  figure.Expected = trials * p;
  figure.Band = CentralBinomialBand(trials, p);
  figure.Test = AdjustedPearson(counts, figure.Expected, adjustment, df);
  return figure;
}

}  // namespace

ChanceFigure FrequencyChance(std::span<const int> counts, int draws) {
  return CountFigure(counts, draws, 5.0 / 35.0, 34.0 / 30.0, 34);
}

ChanceFigure ConjunctionChance(std::span<const int> partnerCounts, int drawn) {
  return CountFigure(partnerCounts, drawn, 4.0 / 34.0, 33.0 / 30.0, 33);
}

}  // namespace kelvask
