#pragma once
// The least and the most of the counters of the numbers 1..35 that the bar charts scale by.

#include <array>

namespace kelvask {

struct CountRange {
  int Lowest = 32000;  // stays 32000 when every count is at least that
  int Highest = 1;     // at least 1
};

// Over numbers 1..35, leaving out `skipped` (0 leaves out none); index 0 is never read.
[[nodiscard]] inline CountRange CountExtremes(const std::array<int, 36>& counts, int skipped = 0) {
  CountRange range;
  for (int n = 1; n <= 35; ++n) {
    if (n == skipped) continue;
    const int count = counts[static_cast<std::size_t>(n)];
    if (count > range.Highest) range.Highest = count;
    if (count < range.Lowest) range.Lowest = count;
  }
  return range;
}

}  // namespace kelvask
