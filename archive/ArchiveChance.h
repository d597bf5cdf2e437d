#pragma once
// What chance gives beside the archive views: the frequency chart to a date set against the
// counts of a fair machine over as many draws, and the trend graph's line against its funnel.

#include "history/DrawHistory.h"
#include "statistics/ChanceFigure.h"
#include "statistics/ExtremeRanges.h"

namespace kelvask {

// Draws 0..lastDraw, as the frequency chart counts them.
[[nodiscard]] CountsReference FreqChartViewChance(const DrawHistory& history, int lastDraw,
                                                     WaitForSimulation wait);

struct TrendReference {
  int Draws = 0;          // plotted
  double Level = 0;       // where the line ends, pixels above the zero line
  double HalfWidth = 0;   // of the 95% funnel after Draws draws
  ChanceTest Test;        // z of the end level, two-sided p
};
[[nodiscard]] TrendReference TrendViewChance(const DrawHistory& history, int startDraw, int drawCount, int number);

}  // namespace kelvask
