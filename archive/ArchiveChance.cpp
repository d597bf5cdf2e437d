/*
 * Computes the chance figures beside the frequency chart and the trend graph, working from the
 * history alone and drawing nothing.
 */
#include "archive/ArchiveChance.h"

#include <algorithm>
#include <cmath>

#include "archive/FreqChartFigures.h"
#include "archive/TrendFigures.h"
#include "statistics/CountChance.h"
#include "statistics/Distributions.h"
#include "statistics/TrendFunnel.h"

namespace kelvask {

CountsReference FreqChartViewChance(const DrawHistory& history, int lastDraw, WaitForSimulation wait) {
  const int last = std::clamp(lastDraw, 0, history.TotalDraws() - 1);
  const auto counts = CountToDraw(history, last);
  // Entry 0 of the counts is skipped; draws 0..last make last + 1 draws.
  return FrequencyCountsChance(std::span<const int>(counts.begin() + 1, counts.end()), last + 1, wait);
}

TrendReference TrendViewChance(const DrawHistory& history, int startDraw, int drawCount, int number) {
  TrendReference ref;
  // Only draws the history holds are counted, whatever span a caller asks for.
  const int total = history.TotalDraws();
  const int first = std::clamp(startDraw, 0, total);
  ref.Draws = TrendSpan(first, std::min(drawCount, total));
  int hits = 0;
  for (int d = first; d < first + ref.Draws; ++d) hits += history.Archive(d).Contains(number);
  ref.Level = (6.6 * hits - 1.1 * (ref.Draws - hits));
  ref.HalfWidth = TrendFunnelHalfWidth(ref.Draws);
  const double spread = TrendLevelSpread(ref.Draws);
  // With no spread there is nothing to divide by, and Test keeps its defaults.
  if (spread > 0) {
    ref.Test.Statistic = ref.Level / spread;
    // Doubling the upper tail of |z| counts both directions: z = 1.96 or -1.96 gives p of about
    // 0.05.
    ref.Test.P = 2 * boost::math::cdf(boost::math::complement(boost::math::normal(), std::fabs(ref.Test.Statistic)));
  }
  return ref;
}

}  // namespace kelvask
