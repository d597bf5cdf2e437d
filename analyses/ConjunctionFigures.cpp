/*
 * Counts which numbers came up together with a tested number, derives a vertical scale from the
 * counts and prepares the axis ticks and texts. ConjunctionPictureOf runs these steps in order,
 * since the scale needs the counts and the ticks need the scale.
 */
#include "analyses/ConjunctionFigures.h"

#include "charts/ChartAxis.h"
#include "history/TextPadding.h"

namespace kelvask {

ConjunctionCounts CountConjunctions(const DrawHistory& history, int firstRow, int testedNumber) {
  ConjunctionCounts counts;
  for (int row = firstRow; row <= kRingSize; ++row) {
    const DrawRecord& draw = history.Recent(row);
    if (!draw.Contains(testedNumber)) continue;
    for (auto n : draw.Numbers) ++counts.Count[n];
  }
  // The tested number counts itself once in every matching draw, so its own cell is the number of
  // such draws. Read it before the next line clears it.
  counts.Drawn = counts.Count[static_cast<std::size_t>(testedNumber)];
  counts.Count[static_cast<std::size_t>(testedNumber)] = 0;
  return counts;
}

ConjunctionScale ScaleConjunctionChart(const ConjunctionCounts& counts, int testedNumber) {
  // The tested number is passed along so that its cleared cell does not become the lowest count.
  const CountScale s = ScaleCounts(counts.Count, 317, testedNumber);
  return ConjunctionScale{s.Range.Highest, s.Range.Lowest, s.PixelsPerCount, s.LabelStep};
}

int ConjunctionBarTop(int count, const ConjunctionScale& scale) {
  return BarTop((count - scale.MinCount) * scale.Scale);
}

ConjunctionPicture ConjunctionPictureOf(const DrawHistory& history, int firstRow, int testedNumber) {
  ConjunctionPicture picture;
  picture.Counts = CountConjunctions(history, firstRow, testedNumber);
  picture.Scale = ScaleConjunctionChart(picture.Counts, testedNumber);
  const ConjunctionScale& scale = picture.Scale;
  // The height of each count is accumulated step by step; ticks stop below 340 pixels.
  double acc = 0;
  int tickY = 0;
  int value = scale.MinCount;
  // Scale is at least 1, so the loop ends. With Scale 50 it reaches 350, but the last tick that
  // can be kept is at 300.
  while (tickY + scale.Scale < 360) {
    acc += scale.Scale;
    tickY = static_cast<int>(acc);
    ++value;
    if (value % scale.TickStep == 0 && tickY < 340) picture.Ticks.push_back({tickY, NumText(value, 3)});
  }
  picture.TestedText = NumText(testedNumber, 2);
  picture.DrawnText = NumText(picture.Counts.Drawn, 3);
  picture.LowestLabel = NumText(scale.MinCount, 3);
  return picture;
}

}  // namespace kelvask
