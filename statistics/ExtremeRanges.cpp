#include "statistics/ExtremeRanges.h"

#include <cstdint>

namespace kelvask {
namespace {

// Seeds: 1,000,000 times the kind (1 frequency, 2 conjunction) plus the draws.
std::optional<SimulatedExtremes> Lookup(const SimulationKey& key, const SimulationCache::Job& job,
                                        WaitForSimulation wait) {
  auto& cache = SimulationCache::Shared();
  if (wait == WaitForSimulation::Yes) return cache.Get(key, job);
  return cache.Find(key, job);
}

}  // namespace

std::optional<SimulatedExtremes> FrequencyExtremes(int draws, WaitForSimulation wait) {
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
