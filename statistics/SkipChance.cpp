/*
 * Compares a table of skip lengths with the geometric distribution of a fair machine, scaled to
 * the table's own total. The expected counts are filled in first and stay available even when
 * pooling leaves too few cells for a test.
 */
#include "statistics/SkipChance.h"

#include "statistics/Distributions.h"

namespace kelvask {

SkipChanceFigure SkipChance(std::span<const int> table) {
  SkipChanceFigure figure;
  const int cells = static_cast<int>(table.size());
  double total = 0;
  for (const int c : table) total += c;
  // Boost's geometric counts failures before the first success: a skip's length.
  const boost::math::geometric skip(1.0 / 7.0);
  figure.Expected.resize(table.size());
  for (int k = 0; k + 1 < cells; ++k) figure.Expected[static_cast<std::size_t>(k)] = total * boost::math::pdf(skip, k);
  if (cells > 0) {
    // The complement at cells - 2 is the chance of cells - 1 or more: 99 and longer for 100 cells.
    figure.Expected.back() = total * boost::math::cdf(boost::math::complement(skip, cells - 2));
  }
  // Expected counts fall with k, so the first below 5 starts the tail: a total of 70 gives 10,
  // 8.6, 7.3, 6.3, 5.4, 4.6 and pools from cell 5.
  int pooledFrom = 0;
  while (pooledFrom + 1 < cells && figure.Expected[static_cast<std::size_t>(pooledFrom)] >= 5.0) ++pooledFrom;
  figure.PooledFrom = pooledFrom;
  if (pooledFrom < 1) return figure;  // the pooled tail alone: nothing to compare
  double statistic = 0, tailObserved = 0, tailExpected = 0;
  for (int k = 0; k < cells; ++k) {
    const double o = table[static_cast<std::size_t>(k)], e = figure.Expected[static_cast<std::size_t>(k)];
    if (k < pooledFrom) {
      statistic += (o - e) * (o - e) / e;
    } else {
      tailObserved += o;
      tailExpected += e;
    }
  }
  if (tailExpected > 0) statistic += (tailObserved - tailExpected) * (tailObserved - tailExpected) / tailExpected;
  const int df = pooledFrom;  // pooledFrom + 1 cells, one constraint (the total)
  figure.Test = ChanceTest{statistic, df,
                           boost::math::cdf(boost::math::complement(boost::math::chi_squared(df), statistic))};
  return figure;
}

}  // namespace kelvask
