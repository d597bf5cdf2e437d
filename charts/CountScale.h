#pragma once
// The count axis of the bar charts over the 35 numbers: the least and the most count, and
// the whole-pixel scale that puts the least count on the axis and spreads the rest over the
// chart's height. The frequency and conjunction charts use the scale; the frequency chart
// to a date keeps an exact fraction of its own but shares the extremes.

#include <array>

namespace kelvask {

// Counters for numbers 1..35; index 0 is never read.
using NumberCounts = std::array<int, 36>;

struct CountRange {
  int Lowest = 32000;  // stays 32000 when every count is at least that
  int Highest = 1;     // at least 1
};

// Over numbers 1..35, leaving out `skipped` (0 leaves out none).
[[nodiscard]] CountRange CountExtremes(const NumberCounts& counts, int skipped = 0);

struct CountScale {
  CountRange Range;
  int PixelsPerCount = 1;  // Trunc(height / spread), at least 1
  int LabelStep = 1;       // Trunc(16 / PixelsPerCount) + 1: multiples of it get a label
};

// The scale of a chart `height` pixels high over the counts other than `skipped`. When they
// are all the same (no spread) the chart is scaled as for a spread of one count, so every bar
// is a stub under one labelled tick.
[[nodiscard]] CountScale ScaleCounts(const NumberCounts& counts, int height, int skipped = 0);

}  // namespace kelvask
