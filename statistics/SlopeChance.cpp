#include "statistics/SlopeChance.h"

#include <cmath>

#include "statistics/Distributions.h"

namespace kelvask {

SlopeChanceFigure SlopeChance(double slope, int appearances, int length) {
  SlopeChanceFigure figure;
  const double k = appearances, n = length;
  const double sxx = n * (n * n - 1.0) / 12.0;  // positions 1..L about their mean
  const double variance = n > 1 ? k * (n - k) / (n * (n - 1.0) * sxx) : 0.0;
  if (variance <= 0) return figure;  // a number in none or all draws has no slope to test
  const boost::math::normal standard;
  const double spread = std::sqrt(variance);
  const double z975 = boost::math::quantile(standard, 0.975);
  figure.FactorBand = {-z975 * spread * 1000.0, z975 * spread * 1000.0};
  figure.Test.Statistic = slope / spread;
  figure.Test.P = 2.0 * boost::math::cdf(boost::math::complement(standard, std::fabs(figure.Test.Statistic)));
  return figure;
}

}  // namespace kelvask
