#include "analyses/FrequencyFigures.h"

#include "history/CountRange.h"

namespace kelvask {

NumberCounts CountNumbers(const DrawHistory& history, int firstRow) {
  NumberCounts counts{};
  for (int row = firstRow; row <= kRingSize; ++row)
    for (auto n : history.Recent(row).Numbers) ++counts[n];
  return counts;
}

FrequencyScale ScaleFrequencyChart(const NumberCounts& counts) {
  FrequencyScale scale;
  const CountRange range = CountExtremes(counts);
  scale.Highest = range.Highest;
  scale.Lowest = range.Lowest;
  // Equal counts (possible only for a window length that is a multiple of 7) have no spread.
  const int spread = scale.Highest > scale.Lowest ? scale.Highest - scale.Lowest : 1;
  scale.PixelsPerCount = static_cast<int>(331.0 / spread);
  if (scale.PixelsPerCount == 0) scale.PixelsPerCount = 1;
  scale.LabelStep = static_cast<int>(16.0 / scale.PixelsPerCount) + 1;
  return scale;
}

int FrequencyBarTop(int count, const FrequencyScale& scale) {
  const int h = (count - scale.Lowest) * scale.PixelsPerCount;
  return h == 0 ? 356 : 355 - h;
}

}  // namespace kelvask
