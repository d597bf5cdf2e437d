#include "analyses/FrequencyFigures.h"

#include "charts/ChartAxis.h"

namespace kelvask {

NumberCounts CountNumbers(const DrawHistory& history, int firstRow) {
  NumberCounts counts{};
  for (int row = firstRow; row <= kRingSize; ++row)
    for (auto n : history.Recent(row).Numbers) ++counts[n];
  return counts;
}

FrequencyScale ScaleFrequencyChart(const NumberCounts& counts) {
  // Equal counts (possible only for a window length that is a multiple of 7) have no spread.
  const CountScale s = ScaleCounts(counts, 331);
  return FrequencyScale{s.Range.Lowest, s.Range.Highest, s.PixelsPerCount, s.LabelStep};
}

int FrequencyBarTop(int count, const FrequencyScale& scale) {
  return BarTop((count - scale.Lowest) * scale.PixelsPerCount);
}

}  // namespace kelvask
