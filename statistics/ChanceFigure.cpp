#include "statistics/ChanceFigure.h"

namespace kelvask {

std::string ChanceVerdict(double p) {
  if (p >= kChanceLevel) return "as chance gives";
  if (p >= 0.01) return "rarer than 1 in 20 under chance";
  if (p >= 0.001) return "rarer than 1 in 100 under chance";
  return "rarer than 1 in 1,000 under chance";
}

}  // namespace kelvask
