#pragma once
// The figures of the frequency chart: how often each number 1..35 was drawn in the rows
// firstRow..208 of `Recent`, and the vertical scale that puts the least-drawn count on the axis.
// Pure functions over the history; the frequency window draws what they return.

#include <array>

#include "charts/CountScale.h"
#include "history/DrawHistory.h"

namespace kelvask {

// Counts every number of `Recent` rows firstRow..208 (nothing when firstRow is past 208).
[[nodiscard]] NumberCounts CountNumbers(const DrawHistory& history, int firstRow);

struct FrequencyScale {
  int Lowest = 0;          // smallest count of 1..35
  int Highest = 1;         // largest count of 1..35, at least 1
  int PixelsPerCount = 1;  // pixels for one count step, at least 1
  int LabelStep = 1;       // counts that are multiples of it get a label and a long tick
};

// The scale of a chart 331 pixels high. When every count is the same (no spread) the chart is
// scaled as for a spread of one count, so all bars are stubs under one labelled tick.
[[nodiscard]] FrequencyScale ScaleFrequencyChart(const NumberCounts& counts);

// The y of the top of a bar with this count (356 for a stub at `Lowest`).
[[nodiscard]] int FrequencyBarTop(int count, const FrequencyScale& scale);

}  // namespace kelvask
