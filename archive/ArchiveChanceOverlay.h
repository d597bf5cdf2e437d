#pragma once
// What chance gives, drawn into the archive views when "Show What Chance Gives" is on: the
// frequency chart's band lines and caption, and the trend graph's 95% funnel. Both are drawn
// before the view's bars or line, so the figures stay whole on top of them.

#include "archive/FreqChartFigures.h"
#include "history/DrawHistory.h"
#include "shell/Canvas.h"
#include "shell/ChanceDrawing.h"
#include "shell/SegmentBatch.h"
#include "statistics/ExtremeRanges.h"

namespace kelvask {

// The frequency chart's reference (FreqChartViewChance) laid out on the chart's scale: its
// lines and caption, which the window keeps between paints and draws with DrawCountReference.
[[nodiscard]] CountReferencePicture FreqChartChancePictureOf(const CountsReference& ref, const FreqChartScale& scale);
// What the trend graph draws of chance: the funnel about the zero line from (7, 220), one
// step of each edge per plotted draw, and its caption. The window keeps it between paints.
struct TrendChancePicture {
  SegmentBatch Funnel;  // each draw's step of the upper edge, then of the lower one
  PlacedCaption Caption;
};
[[nodiscard]] TrendChancePicture TrendChancePictureOf(const DrawHistory& history, int startDraw, int drawCount,
                                                      int number);
void DrawTrendChance(Painter& painter, const TrendChancePicture& picture);

}  // namespace kelvask
