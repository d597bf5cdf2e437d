#pragma once
// The figures of the frequency chart to a date: how often each number 1..35 was drawn from
// draw 0 up to and including the selected draw, the count axis scaled to the spread between
// the least and the most drawn number, its ticks and labels, and the height of every bar.
// The scale is held as an exact fraction (pixels per count = Numerator / Denominator), so
// bar heights, the label step and the tick levels are exact whole-pixel truncations.

#include <array>
#include <string>
#include <vector>

#include "charts/CountScale.h"
#include "history/DrawHistory.h"

namespace kelvask {

// Counters for numbers 1..35; index 0 is never used.
using ArchiveCounts = NumberCounts;

// Counts every number of draws 0..lastDraw (clamped to the history).
[[nodiscard]] ArchiveCounts CountToDraw(const DrawHistory& history, int lastDraw);

struct FreqChartScale {
  int Lowest = 0;   // least count of 1..35
  int Highest = 1;  // most count of 1..35, at least 1
  // Pixels per count: 331 / (Highest - Lowest), but never below 0.1 (a spread above 3310).
  // Equal counts (no spread) are scaled as a spread of one count: every bar is a stub and
  // the axis shows the common count with one labelled tick above it.
  int Numerator = 331;
  int Denominator = 1;
  int LabelStep = 1;  // counts that are multiples of it are labelled, with a long tick
  [[nodiscard]] double BarScale() const { return static_cast<double>(Numerator) / Denominator; }
};

[[nodiscard]] FreqChartScale ScaleFreqChart(const ArchiveCounts& counts);

// Trunc((count - Lowest) x BarScale), exact.
[[nodiscard]] int FreqBarHeight(int count, const FreqChartScale& scale);
// The y of a bar's top: 355 - height, or 356 (a one-pixel stub) when the height is 0.
[[nodiscard]] int FreqBarTop(int count, const FreqChartScale& scale);

struct FreqAxisTick {
  int Level = 0;  // pixels above the base, 1..334
  int Value = 0;  // the count this tick stands for
  bool Labelled = false;
};

// The axis walk: one step of BarScale per count above the lowest, while the next level stays
// below 350; a tick for every step whose level is below 335.
[[nodiscard]] std::vector<FreqAxisTick> FreqAxisTicks(const FreqChartScale& scale);

// A tick as the chart draws it: its y, and the count's text beside it when it is labelled.
struct FreqChartTick {
  int Y = 0;
  bool Labelled = false;
  std::string Label;  // four cells
};

// Everything the chart draws from the history up to the selected draw.
struct FreqChartPicture {
  ArchiveCounts Counts{};
  FreqChartScale Scale;
  std::vector<FreqChartTick> Ticks;
  std::string LowestLabel;  // four cells
  std::string To;           // the last draw's date and the count of draws
};

[[nodiscard]] FreqChartPicture FreqChartPictureOf(const DrawHistory& history, int lastDraw);

}  // namespace kelvask
