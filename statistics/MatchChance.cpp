#include "statistics/MatchChance.h"

#include <boost/math/distributions/hypergeometric.hpp>

namespace kelvask {

std::array<double, 6> MatchChances() {
  const boost::math::hypergeometric matches(5, 5, 35);  // 5 in the set, 5 drawn, of 35
  std::array<double, 6> chances{};
  for (unsigned k = 0; k <= 5; ++k) chances[k] = boost::math::pdf(matches, k);
  return chances;
}

}  // namespace kelvask
