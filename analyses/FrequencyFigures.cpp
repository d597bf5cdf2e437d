#include "analyses/FrequencyFigures.h"

namespace kelvask {

NumberCounts CountNumbers(const DrawHistory& history, int firstRow) {
  NumberCounts counts{};
  for (int row = firstRow; row <= kRingSize; ++row)
    for (auto n : history.Recent(row).Numbers) ++counts[n];
  return counts;
}

FrequencyScale ScaleFrequencyChart(const NumberCounts& counts) {
  FrequencyScale scale;
  scale.Highest = 1;
  scale.Lowest = 32000;
  for (int n = 1; n <= 35; ++n) {
    if (counts[static_cast<std::size_t>(n)] > scale.Highest) scale.Highest = counts[static_cast<std::size_t>(n)];
    if (counts[static_cast<std::size_t>(n)] < scale.Lowest) scale.Lowest = counts[static_cast<std::size_t>(n)];
  }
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
