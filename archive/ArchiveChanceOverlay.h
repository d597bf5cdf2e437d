#pragma once
// What chance gives, drawn into the archive views when "Show What Chance Gives" is on: the
// frequency chart's band lines and caption, and the trend graph's 95% funnel. Both are drawn
// before the view's bars or line, so the figures stay whole on top of them.

#include "archive/FreqChartFigures.h"
#include "history/DrawHistory.h"
#include "shell/Canvas.h"
#include "statistics/ExtremeRanges.h"

namespace kelvask {

// The frequency chart's reference (FreqChartViewChance), which the window keeps between paints.
void DrawFreqChartChance(Painter& painter, const CountsReference& ref, const FreqChartScale& scale);
// The funnel about the zero line from (7, 220), one point per plotted draw, and its caption.
void DrawTrendChance(Painter& painter, const DrawHistory& history, int startDraw, int drawCount, int number);

}  // namespace kelvask
