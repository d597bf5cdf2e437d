/*
 * Turns the counters of 35 numbers into a whole-pixel scale: first the extremes, then the pixels
 * per count, then the label spacing that follows from them.
 */
#include "charts/CountScale.h"

namespace kelvask {

CountRange CountExtremes(const NumberCounts& counts, int skipped) {
  CountRange range;
  for (int n = 1; n <= 35; ++n) {
    if (n == skipped) continue;
    const int count = counts[static_cast<std::size_t>(n)];
    if (count > range.Highest) range.Highest = count;
    if (count < range.Lowest) range.Lowest = count;
  }
  return range;
}

CountScale ScaleCounts(const NumberCounts& counts, int height, int skipped) {
  CountScale scale;
  scale.Range = CountExtremes(counts, skipped);
  const int spread = scale.Range.Highest > scale.Range.Lowest ? scale.Range.Highest - scale.Range.Lowest : 1;
  // Counts 10 to 30 over 150 pixels: 150 / 20 truncates to 7 pixels, and 16 / 7 to 2, so the label
  // step is 3.
  scale.PixelsPerCount = static_cast<int>(static_cast<double>(height) / spread);
  // A spread wider than the height truncates to 0, which the next line would divide by.
  if (scale.PixelsPerCount == 0) scale.PixelsPerCount = 1;
  scale.LabelStep = static_cast<int>(16.0 / scale.PixelsPerCount) + 1;
  return scale;
}

}  // namespace kelvask
