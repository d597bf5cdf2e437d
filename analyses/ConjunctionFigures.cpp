#include "analyses/ConjunctionFigures.h"

#include "history/CountRange.h"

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
  ConjunctionScale scale;
  const CountRange range = CountExtremes(counts.Count, testedNumber);
  scale.MaxCount = range.Highest;
  scale.MinCount = range.Lowest;
  const int spread = scale.MaxCount > scale.MinCount ? scale.MaxCount - scale.MinCount : 1;
  scale.Scale = static_cast<int>(317.0 / spread);
  if (scale.Scale == 0) scale.Scale = 1;
  scale.TickStep = static_cast<int>(16.0 / scale.Scale) + 1;
  return scale;
}

int ConjunctionBarTop(int count, const ConjunctionScale& scale) {
  const int h = (count - scale.MinCount) * scale.Scale;
  return h == 0 ? 356 : 355 - h;
}

}  // namespace kelvask
