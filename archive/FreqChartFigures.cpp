/*
 * Turns the draw history up to a chosen draw into the counts, scale, ticks and texts of the
 * frequency chart. FreqChartPictureOf runs the steps in order, since the scale comes from the
 * counts and the ticks from the scale. Bars and ticks use the same fraction, so a bar above the
 * lowest count ends level with the tick of its count.
 */
#include "archive/FreqChartFigures.h"

#include <algorithm>

#include "charts/ChartAxis.h"
#include "history/Calendar.h"
#include "history/TextPadding.h"

namespace kelvask {

ArchiveCounts CountToDraw(const DrawHistory& history, int lastDraw) {
  // The history keeps the counts of every prefix, so the count costs the same at any length.
  const int end = std::clamp(lastDraw + 1, 0, history.TotalDraws());
  const PrefixCounts& prefix = history.Index().CountsBefore(end);
  ArchiveCounts counts{};
  for (std::size_t n = 1; n < counts.size(); ++n) counts[n] = prefix[n];
  return counts;
}

FreqChartScale ScaleFreqChart(const ArchiveCounts& counts) {
  FreqChartScale scale;
  const CountRange range = CountExtremes(counts);
  scale.Highest = range.Highest;
  scale.Lowest = range.Lowest;
  // At least 1, so equal counts never divide by zero. A spread of 100 gives 331/100 pixels per
  // count and a label step of 1600 / 331 + 1 = 5.
  const int spread = std::max(scale.Highest - scale.Lowest, 1);
  // 331 / spread < 0.1 exactly when spread > 3310; the scale is then 1/10 pixel per count.
  if (spread > 3310) {
    scale.Numerator = 1;
    scale.Denominator = 10;
  } else {
    scale.Numerator = 331;
    scale.Denominator = spread;
  }
  // Trunc(16 / BarScale) + 1.
  scale.LabelStep = 16 * scale.Denominator / scale.Numerator + 1;
  return scale;
}

int FreqBarHeight(int count, const FreqChartScale& scale) {
  // Multiplying first keeps the fraction: 50 counts above the lowest at 331/100 give 165 pixels,
  // not 50 * 3 = 150.
  return (count - scale.Lowest) * scale.Numerator / scale.Denominator;
}

int FreqBarTop(int count, const FreqChartScale& scale) {
  return BarTop(FreqBarHeight(count, scale));
}

std::vector<FreqAxisTick> FreqAxisTicks(const FreqChartScale& scale) {
  std::vector<FreqAxisTick> ticks;
  const long num = scale.Numerator, den = scale.Denominator;
  long level = 0;
  int value = scale.Lowest;
  // level + num/den < 350, in whole numbers.
  for (long k = 1; level * den + num < 350 * den; ++k) {
    // Reckoned from k, not added up, so truncation does not accumulate: at 331/100 the levels run
    // 3, 6, 9, 13.
    level = k * num / den;
    ++value;
    if (level < 335) ticks.push_back({static_cast<int>(level), value, value % scale.LabelStep == 0});
  }
  return ticks;
}

FreqChartPicture FreqChartPictureOf(const DrawHistory& history, int lastDraw) {
  FreqChartPicture picture;
  picture.Counts = CountToDraw(history, lastDraw);
  picture.Scale = ScaleFreqChart(picture.Counts);
  for (const FreqAxisTick& tick : FreqAxisTicks(picture.Scale))
    picture.Ticks.push_back({355 - tick.Level, tick.Labelled, tick.Labelled ? NumText(tick.Value, 4) : std::string()});
  picture.LowestLabel = NumText(picture.Scale.Lowest, 4);
  picture.To = DrawCountText(lastDraw);
  return picture;
}

}  // namespace kelvask
