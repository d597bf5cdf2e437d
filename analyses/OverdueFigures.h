#pragma once
// The figures of the 'OVERDUE' chart: a weighted, signed frequency score of every number over
// the 208 `Recent` rows split into five consecutive blocks (recent blocks weigh more), shifted
// so that the hottest number scores 0, and the bar height of every score.
// Pure functions over the history; the overdue window draws what they return.

#include <array>

#include "history/DrawHistory.h"

namespace kelvask {

// The divisor that turns a block's count into a frequency, blocks 1..5 (index 0 unused).
// Block 5 holds the 13 newest draws but divides by 7.
inline constexpr std::array<int, 6> OverdueDivisor = {0, 104, 52, 26, 13, 7};

struct OverdueScores {
  std::array<double, 36> RawScore{};  // before the shift, index 0 unused
  std::array<double, 36> Score{};     // shifted: all >= 0 when any raw score was negative
  double Low = 0, High = 0;           // after the shift
  int Scale = 1;                      // pixels per score unit, at least 1
  std::array<int, 36> Height{};       // bar heights, multiples of 4 pixels
  std::array<int, 36> Top{};          // bar tops (356 for a stub)
};

// One number's raw score from its counts in blocks 1..5 (index 0 unused), oldest block first.
// The walk-forward test ranks numbers by this same score at every draw.
[[nodiscard]] double OverdueRawScore(const std::array<int, 6>& blockCounts);

[[nodiscard]] OverdueScores ComputeOverdueScores(const DrawHistory& history);

}  // namespace kelvask
