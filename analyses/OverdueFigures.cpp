/*
 * Scores each number from its counts in five blocks of draws, shifts the scores to start at 0 and
 * scales them to bar heights. More appearances make a score lower, so the hottest number ends up
 * with the shortest bar.
 */
#include "analyses/OverdueFigures.h"

#include <limits>

#include "charts/ChartAxis.h"

namespace kelvask {

double OverdueRawScore(const std::array<int, 6>& blockCounts) {
  double score = 0;
  // Divide, subtract the offset, weigh by the block, subtract: in this order.
  for (int w = 1; w <= 5; ++w) {
    const auto b = static_cast<std::size_t>(w);
    // Two appearances in block 5 take (2 / 7 - 1 / 195) * 5, about 1.40, off the score.
    score = score - (static_cast<double>(blockCounts[b]) / OverdueDivisor[b] - 1.0 / 195) * w;
  }
  return score;
}

OverdueScores ComputeOverdueScores(const DrawHistory& history) {
  OverdueScores o;
  std::array<double, 36>& score = o.Score;
  std::array<std::array<int, 6>, 36> blockCounts{};
  for (int w = 1; w <= 5; ++w)
    for (int row = WindowStart[static_cast<std::size_t>(w)]; row < WindowStart[static_cast<std::size_t>(w + 1)]; ++row)
      for (auto m : history.Recent(row).Numbers) ++blockCounts[m][static_cast<std::size_t>(w)];
  for (int n = 1; n <= 35; ++n) score[static_cast<std::size_t>(n)] = OverdueRawScore(blockCounts[static_cast<std::size_t>(n)]);
  // Saved before the shift below changes the scores in place.
  o.RawScore = score;

  o.Low = 0;
  o.High = -200;
  for (int n = 1; n <= 35; ++n) {
    const double s = score[static_cast<std::size_t>(n)];
    if (s < o.Low) o.Low = s;
    if (s > o.High) o.High = s;
  }
  if (o.Low < 0) {
    // High and the scores must be shifted before Low is reset, since both use it.
    o.High = o.High - o.Low;
    for (int n = 1; n <= 35; ++n) score[static_cast<std::size_t>(n)] -= o.Low;
    o.Low = 0;
  }

  // Valid draws always spread the scores; equal scores would leave every bar a stub.
  const double spread = o.High - o.Low;
  const double scale = spread > 0 ? 331 / spread : 1;
  // Capped before the cast, as a tiny spread gives a huge scale.
  o.Scale = scale < std::numeric_limits<short>::max() ? static_cast<int>(scale) : std::numeric_limits<short>::max();
  if (o.Scale == 0) o.Scale = 1;

  const double f = o.Scale * 0.25;
  for (int n = 1; n <= 35; ++n) {
    const auto i = static_cast<std::size_t>(n);
    o.Height[i] = 4 * static_cast<int>(score[i] * f);
    o.Top[i] = BarTop(o.Height[i]);
  }
  return o;
}

}  // namespace kelvask
