#include "statistics/MatchChance.h"

#include <cmath>
#include <cstdio>

#include "statistics/Distributions.h"

namespace kelvask {

std::array<double, 6> MatchChances() {
  // The same six figures for the whole run: every walk-forward summary and chance panel asks.
  static const std::array<double, 6> kept = [] {
    const boost::math::hypergeometric matches(5, 5, 35);  // 5 in the set, 5 drawn, of 35
    std::array<double, 6> chances{};
    for (unsigned k = 0; k <= 5; ++k) chances[k] = boost::math::pdf(matches, k);
    return chances;
  }();
  return kept;
}

std::string OddsText(double chance) {
  const double odds = 1 / chance;
  char text[32];
  if (std::round(odds * 10) / 10 < 100) {
    std::snprintf(text, sizeof text, "%.1f", odds);
    return text;
  }
  const int length = std::snprintf(text, sizeof text, "%.0f", std::round(odds));
  std::string grouped;
  for (int i = 0; i < length; ++i) {
    if (i > 0 && (length - i) % 3 == 0) grouped.push_back(',');
    grouped.push_back(text[i]);
  }
  return grouped;
}

}  // namespace kelvask
