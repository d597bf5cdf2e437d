#pragma once
// The chance reference of a least-squares slope of drawn-or-not (1 or 0) against the draw's
// position in a window: if the number's appearances were placed at random among the window's
// draws, the slope has mean 0 and the exact variance k(L-k) / (L(L-1) Sxx) for k appearances
// in L draws; the p-value is the two-sided normal tail of the observed slope over that spread.

#include "statistics/ChanceFigure.h"

namespace kelvask {

struct SlopeChanceFigure {
  ChanceBand FactorBand;  // central 95% of Reg.Factor (the slope per draw times 1000)
  ChanceTest Test;        // z of the slope, two-sided p (1 when the number is in none or all draws)
};

// `slope` is the fitted slope per draw, `appearances` k and `length` L of the window.
[[nodiscard]] SlopeChanceFigure SlopeChance(double slope, int appearances, int length);

}  // namespace kelvask
