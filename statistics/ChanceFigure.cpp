/*
 * Turns p-values into text, reading each rounded figure back to compare its side of kChanceLevel
 * with p's.
 */
#include "statistics/ChanceFigure.h"

#include <cstdio>

namespace kelvask {

std::string PValueText(double p, int digits) {
  char text[32];
  for (; digits <= 12; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, p);
    // 0.04998 gives 0.05 at 2 and 3 digits; 4 digits keep it below the level.
    if ((std::stod(text) < kChanceLevel) == (p < kChanceLevel)) break;
  }
  return text;
}

std::string ChanceVerdict(double p) {
  if (p >= kChanceLevel) return "as chance gives";
  if (p >= 0.01) return "rarer than 1 in 20 under chance";
  if (p >= 0.001) return "rarer than 1 in 100 under chance";
  return "rarer than 1 in 1,000 under chance";
}

}  // namespace kelvask
