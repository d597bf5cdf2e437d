#pragma once
// The figures of the conjunction analyzer: in how many draws of a trailing window the tested
// number came up, how often every other number came up together with it, and the vertical
// scale of the bar chart over those counts. Also which number a click on the chart selects.
// Pure functions over the history; the conjunction window draws what they return.

#include <array>
#include <string>
#include <vector>

#include "charts/CountScale.h"
#include "history/DrawHistory.h"

namespace kelvask {

struct ConjunctionCounts {
  int Drawn = 0;                // window draws that contain the tested number
  NumberCounts Count{};  // Count[n]: draws with both; Count[tested] = 0, index 0 unused
};

// Rows firstRow..208 of `Recent` (none when firstRow is past 208).
[[nodiscard]] ConjunctionCounts CountConjunctions(const DrawHistory& history, int firstRow, int testedNumber);

struct ConjunctionScale {
  int MaxCount = 1;  // at least 1
  int MinCount = 0;
  int Scale = 317;   // pixels per count, at least 1
  int TickStep = 1;  // counts that are multiples of it get a tick and a label
};

// Over the 34 numbers other than the tested one. When they all have the same count (no
// spread) the chart is scaled as for a spread of one count: every bar is a stub under one tick.
[[nodiscard]] ConjunctionScale ScaleConjunctionChart(const ConjunctionCounts& counts, int testedNumber);

// The y of the top of a bar with this count (356 for a stub at MinCount).
[[nodiscard]] int ConjunctionBarTop(int count, const ConjunctionScale& scale);

// Everything the chart draws from the history for one window and tested number: the counts,
// the scale, the labelled ticks of its axis and its texts.
struct ConjunctionTick {
  int Y = 0;          // pixels above the base
  std::string Label;  // three cells
};
struct ConjunctionPicture {
  ConjunctionCounts Counts;
  ConjunctionScale Scale;
  std::vector<ConjunctionTick> Ticks;
  std::string TestedText, DrawnText, LowestLabel;
};

[[nodiscard]] ConjunctionPicture ConjunctionPictureOf(const DrawHistory& history, int firstRow, int testedNumber);

// The sensitive area of the chart and the number whose 16-pixel strip holds x (60..619 give 1..35).
[[nodiscard]] constexpr bool ConjunctionClickAccepted(int x, int y) {
  return x >= 60 && x <= 619 && y >= 31 && y <= 392;
}
[[nodiscard]] constexpr int ConjunctionNumberAt(int x) { return (x - 60) / 16 + 1; }

}  // namespace kelvask
