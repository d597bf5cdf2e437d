/*
 * Scales the binomial spread of a number's hits by 7.7, the distance between the line's two steps
 * (1.1 + 6.6).
 */
#include "statistics/TrendFunnel.h"

#include <cmath>

#include "statistics/Distributions.h"

namespace kelvask {

double TrendLevelSpread(int draws) { return 7.7 * std::sqrt(draws * (1.0 / 7.0) * (6.0 / 7.0)); }

double TrendFunnelHalfWidth(int draws) {
  static const double z975 = boost::math::quantile(boost::math::normal(), 0.975);
  return z975 * TrendLevelSpread(draws);
}

}  // namespace kelvask
