#pragma once
// The figures of the trend graph: the span of draws plotted from the start draw (at most
// 600, none at or beyond the draw count), its texts, and the points of the running line of
// one number. The line's level is held as a whole number of tenths of a pixel, so every
// point is the exact level truncated toward zero.

#include <string>
#include <vector>

#include "archive/TrendPicture.h"
#include "history/DrawHistory.h"

namespace kelvask {

inline constexpr int kTrendMaxDraws = 600;

// Draws plotted from `startDraw` when `drawCount` draws can be plotted: at most 600.
[[nodiscard]] int TrendSpan(int startDraw, int drawCount);
// The last draw plotted.
[[nodiscard]] int TrendEndDraw(int startDraw, int drawCount);
// "600  Draws", "1 Draw", or the span and "  Draws".
[[nodiscard]] std::string TrendSpanText(int startDraw, int drawCount);

// The line from (7, 220), one point per plotted draw: 1.1 pixels down for a draw without
// `number`, 6.6 up for a draw with it.
[[nodiscard]] std::vector<TrendPoint> TrendLine(const DrawHistory& history, int startDraw, int drawCount,
                                                int number);

[[nodiscard]] TrendPicture TrendPictureOf(const DrawHistory& history, int startDraw, int drawCount, int number);

}  // namespace kelvask
