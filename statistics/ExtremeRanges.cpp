/*
 * Joins the exact chance figures of a set of counts with simulated ranges of their largest and
 * smallest. The two counts functions work out the exact part themselves and ask the matching
 * extremes function for the ranges. That function makes a key, a seed and a job, which Lookup
 * passes to the shared cache.
 */
#include "statistics/ExtremeRanges.h"

#include <algorithm>
#include <cstdint>

#include "statistics/CountChance.h"

namespace kelvask {
namespace {

// Seeds: 1,000,000 times the kind (1 frequency, 2 conjunction) plus the draws.
std::optional<SimulatedExtremes> Lookup(const SimulationKey& key, const SimulationCache::Job& job,
                                        WaitForSimulation wait) {
  auto& cache = SimulationCache::Shared();
  if (wait == WaitForSimulation::Yes) return cache.Get(key, job);
  return cache.Find(key, job);
}

CountsReference CountsOf(std::span<const int> counts, int trials, ChanceFigure figure,
                         const std::optional<SimulatedExtremes>& extremes) {
  CountsReference ref;
  ref.Draws = trials;
  ref.Figure = std::move(figure);
  // For an empty span max_element returns end, which must not be dereferenced, so no counts give
  // 0.
  ref.Highest = counts.empty() ? 0 : *std::max_element(counts.begin(), counts.end());
  ref.Lowest = counts.empty() ? 0 : *std::min_element(counts.begin(), counts.end());
  // Without extremes both bands stay unset, so a pending simulation cannot be taken for a range of
  // 0 to 0.
  if (extremes) {
    ref.Figure.MaxBand = extremes->Max;
    ref.Figure.MinBand = extremes->Min;
  }
  return ref;
}

}  // namespace

CountsReference FrequencyCountsChance(std::span<const int> counts, int draws, WaitForSimulation wait) {
  return CountsOf(counts, draws, FrequencyChance(counts, draws), FrequencyExtremes(draws, wait));
}

CountsReference PartnerCountsChance(std::span<const int> partners, int drawn, WaitForSimulation wait) {
  return CountsOf(partners, drawn, ConjunctionChance(partners, drawn), ConjunctionExtremes(drawn, wait));
}

std::optional<SimulatedExtremes> FrequencyExtremes(int draws, WaitForSimulation wait) {
  // The added million keeps the two kinds' seeds apart below 1,000,000 draws: 500 draws give
  // 1,000,500 here and 2,000,500 for conjunction.
  const auto seed = std::uint64_t{1'000'000} + static_cast<std::uint64_t>(draws);
  return Lookup({"frequency", draws},
                [draws, seed] { return SimulateFrequencyExtremes(draws, kSimulatedHistories, seed); }, wait);
}

std::optional<SimulatedExtremes> ConjunctionExtremes(int drawn, WaitForSimulation wait) {
  const auto seed = std::uint64_t{2'000'000} + static_cast<std::uint64_t>(drawn);
  return Lookup({"conjunction", drawn},
                [drawn, seed] { return SimulateConjunctionExtremes(drawn, kSimulatedHistories, seed); }, wait);
}

}  // namespace kelvask
