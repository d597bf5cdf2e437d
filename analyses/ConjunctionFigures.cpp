#include "analyses/ConjunctionFigures.h"

#include "charts/ChartAxis.h"

namespace kelvask {

ConjunctionCounts CountConjunctions(const DrawHistory& history, int firstRow, int testedNumber) {
  ConjunctionCounts counts;
  for (int row = firstRow; row <= kRingSize; ++row) {
    const DrawRecord& draw = history.Recent(row);
    if (!draw.Contains(testedNumber)) continue;
    for (auto n : draw.Numbers) ++counts.Count[n];
  }
  counts.Drawn = counts.Count[static_cast<std::size_t>(testedNumber)];
  counts.Count[static_cast<std::size_t>(testedNumber)] = 0;
  return counts;
}

ConjunctionScale ScaleConjunctionChart(const ConjunctionCounts& counts, int testedNumber) {
  const CountScale s = ScaleCounts(counts.Count, 317, testedNumber);
  return ConjunctionScale{s.Range.Highest, s.Range.Lowest, s.PixelsPerCount, s.LabelStep};
}

int ConjunctionBarTop(int count, const ConjunctionScale& scale) {
  return BarTop((count - scale.MinCount) * scale.Scale);
}

}  // namespace kelvask
