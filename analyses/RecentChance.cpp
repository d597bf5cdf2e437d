/*
 * Sets the figures of each recent-draws view against what a fair 5-of-35 machine would give. Each
 * view function recounts its figures from the history with the view's own counting code, then
 * passes them to a chance calculation. The overdue view has no such direct calculation: its ranges
 * come from simulated histories, obtained through the shared cache under a fixed key. A caller
 * that does not wait may get its observed scores back without those ranges, and must check Ready
 * before using them.
 */
#include "analyses/RecentChance.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analyses/ConjunctionFigures.h"
#include "analyses/FrequencyFigures.h"
#include "analyses/OverdueFigures.h"
#include "analyses/RegressionFigures.h"
#include "analyses/SkipCounts.h"
#include "statistics/CountChance.h"
#include "statistics/FairMachine.h"
#include "statistics/SimulationCache.h"

namespace kelvask {
namespace {

// 1000 fair 208-draw histories through the overdue view's own scoring, seeded with 4,000,208.
SimulatedExtremes SimulateOverdue() {
  // One machine runs through all the histories: seeding it inside the loop would make every
  // history the same. The fixed seed makes each run of the simulation give the same ranges.
  FairMachine machine(4'000'208);
  std::vector<double> hottest, coldest, spread, one;
  std::vector<DrawRecord> archive(kRingSize);
  for (int h = 0; h < kSimulatedHistories; ++h) {
    for (auto& record : archive) {
      const auto draw = machine.NextDraw();
      for (int i = 0; i < 5; ++i) record.Numbers[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(draw[static_cast<std::size_t>(i)]);
    }
    DrawHistory history;
    std::string problem;
    if (!DrawHistory::FromArchive(archive, history, problem)) continue;  // fair draws are always valid
    const auto scores = ComputeOverdueScores(history);
    // Slot 0 belongs to no number, so the extremes start at slot 1.
    const auto first = scores.RawScore.begin() + 1;
    const auto [lo, hi] = std::minmax_element(first, scores.RawScore.end());
    hottest.push_back(*lo);
    coldest.push_back(*hi);
    spread.push_back(*hi - *lo);
    // Every number's score is pooled here, while the other three lists get one value per history.
    one.insert(one.end(), first, scores.RawScore.end());
  }
  SimulatedExtremes result;
  result.Min = CentralRange(hottest);
  result.Max = CentralRange(coldest);
  result.One = CentralRange(one);
  std::sort(spread.begin(), spread.end());
  result.Statistic = std::move(spread);
  return result;
}

}  // namespace

CountsReference FrequencyViewChance(const DrawHistory& history, int drawsToTest, WaitForSimulation wait) {
  // Values outside 1..5 fall to the nearest window, so 0 reads window 1 and 6 reads window 5.
  const auto w = static_cast<std::size_t>(std::clamp(drawsToTest, 1, 5));
  const auto counts = CountNumbers(history, WindowStart[w]);
  return FrequencyCountsChance(std::span<const int>(counts.begin() + 1, counts.end()), WindowLength[w], wait);
}

ConjunctionReference ConjunctionViewChance(const DrawHistory& history, int drawsToTest, int number,
                                           WaitForSimulation wait) {
  const auto w = static_cast<std::size_t>(std::clamp(drawsToTest, 1, 5));
  const auto counts = CountConjunctions(history, WindowStart[w], number);
  std::vector<int> partners;
  for (int n = 1; n <= 35; ++n) {
    // The tested number is no partner of itself; leaving it out gives 34 counts for a number in
    // 1..35.
    if (n != number) partners.push_back(counts.Count[static_cast<std::size_t>(n)]);
  }
  ConjunctionReference ref;
  // This assigns the whole base part, so the window's Draws must be set after it or it would be
  // overwritten.
  static_cast<CountsReference&>(ref) = PartnerCountsChance(partners, counts.Drawn, wait);
  ref.Draws = WindowLength[w];  // the window; the figure's trials are the draws with the number
  ref.Number = number;
  ref.Drawn = counts.Drawn;
  return ref;
}

RegressionReference RegressionViewChance(const DrawHistory& history, int number) {
  RegressionReference ref;
  const auto appeared = MarkAppearances(history, number);
  for (int w = 1; w <= 5; ++w) {
    const auto fit = FitWindow(appeared, w);
    // Frequency is the count divided by the length; rounding the product restores the whole count
    // even if the division left a small error.
    const int k = static_cast<int>(std::lround(fit.Frequency * fit.Length));
    ref.Appearances[static_cast<std::size_t>(w)] = k;
    ref.Windows[static_cast<std::size_t>(w)] = SlopeChance(fit.Slope, k, fit.Length);
  }
  return ref;
}

double ExpectedOverdueScore() {
  double score = 0;
  for (int w = 1; w <= 5; ++w) {
    // Block w runs from the start of window w to the start of window w + 1, so w = 5 reads
    // WindowStart[6]. A number is expected in 5/35 = 1/7 of the draws. More appearances lower the
    // score, and the factor w gives newer blocks more weight.
    const double blockDraws = WindowStart[static_cast<std::size_t>(w + 1)] - WindowStart[static_cast<std::size_t>(w)];
    score -= (blockDraws / 7.0 / OverdueDivisor[static_cast<std::size_t>(w)] - 1.0 / 195) * w;
  }
  return score;
}

OverdueReference OverdueViewChance(const DrawHistory& history, WaitForSimulation wait) {
  OverdueReference ref;
  const auto scores = ComputeOverdueScores(history);
  const auto first = scores.RawScore.begin() + 1;
  ref.Hottest = *std::min_element(first, scores.RawScore.end());
  ref.Coldest = *std::max_element(first, scores.RawScore.end());
  ref.Figure.Expected = ExpectedOverdueScore();
  auto& cache = SimulationCache::Shared();
  // The key holds no history version, because the simulation does not depend on the real draws.
  const SimulationKey key{"overdue", kRingSize};
  const auto simulated = wait == WaitForSimulation::Yes ? std::optional(cache.Get(key, SimulateOverdue))
                                                        : cache.Find(key, SimulateOverdue);
  // The observed extremes and the expected score are already filled in; only the bands and the
  // test stay empty.
  if (!simulated) return ref;
  ref.Ready = true;
  ref.Figure.Band = simulated->One;
  ref.Figure.MaxBand = simulated->Max;
  ref.Figure.MinBand = simulated->Min;
  // Coldest minus hottest, the same measure the simulation stored in sorted order as its
  // Statistic.
  const double spread = ref.Coldest - ref.Hottest;
  ref.Figure.Test = ChanceTest{spread, std::nullopt, UpperTailShare(simulated->Statistic, spread)};
  return ref;
}

RunsFigure PatternsViewChance(const DrawHistory& history, int number) {
  const auto appeared = MarkAppearances(history, number);
  return RunsTest(std::span<const int>(appeared.begin() + 1, appeared.end()));
}

SkipChanceFigure SkippingViewChance(const DrawHistory& history, int drawsToTest, int number) {
  // Indexes count from 0, so the last draw is TotalDraws() - 1. An empty history gives -1, for
  // which CountSkips returns a table of zeros.
  const auto table = CountSkips(history, history.TotalDraws() - 1, SkipWindowLength(drawsToTest), number);
  return SkipChance(table);
}

}  // namespace kelvask
