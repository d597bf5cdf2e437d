/*
 * Runs seeded fair histories and reduces them to ranges of the largest and smallest count.
 * SimulatePicks tallies the picks of each history per cell and hands the counts to
 * ExtremesCollector, whose Result takes both ranges through CentralRange. The figures repeat only
 * while the machine's words are used in the same order.
 */
#include "statistics/FairSimulation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <utility>

namespace kelvask {
namespace {

// Index of the smallest value whose share of values at or below it reaches `level`.
std::size_t QuantileIndex(std::size_t n, double level) {
  // The 1e-9 stops rounding noise from lifting a whole product to the next integer: 0.975 of 1000
  // values gives k = 975, index 974.
  const auto k = static_cast<std::size_t>(std::ceil(level * static_cast<double>(n) - 1e-9));
  return std::clamp<std::size_t>(k, 1, n) - 1;
}

// PickDifferent for cells and k known when compiling: the same words, the same picks.
template <std::size_t Cells, std::size_t K>
void PickDifferentFixed(FairMachine& machine, int* out) {
  std::array<int, Cells> pool{};
  std::iota(pool.begin(), pool.end(), 0);
  // The comma fold runs left to right, so the positions take their words in the same order as the
  // loop in PickDifferent.
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    ((std::swap(pool[I], pool[I + static_cast<std::size_t>(machine.UniformBelowFixed<Cells - I>())]), out[I] = pool[I]),
     ...);
  }(std::make_index_sequence<K>{});
}

// Runs `histories` histories of `trials` picks of `k` of `cells` and collects the extremes.
template <typename Pick>
SimulatedExtremes SimulatePicks(int trials, int cells, int k, int histories, std::uint64_t seed, Pick pick) {
  // One machine serves all histories; seeding it anew for each would make them identical.
  FairMachine machine(seed);
  ExtremesCollector extremes;
  std::vector<int> counts(static_cast<std::size_t>(cells));
  std::array<int, 35> picked{};
  for (int h = 0; h < histories; ++h) {
    std::fill(counts.begin(), counts.end(), 0);
    for (int t = 0; t < trials; ++t) {
      pick(machine, picked.data());
      for (int i = 0; i < k; ++i) ++counts[static_cast<std::size_t>(picked[static_cast<std::size_t>(i)])];
    }
    extremes.Add(counts);
  }
  return extremes.Result();
}

}  // namespace

void ExtremesCollector::Add(const std::vector<int>& counts) {
  // Needs at least one count, since both iterators are dereferenced below.
  const auto [lo, hi] = std::minmax_element(counts.begin(), counts.end());
  highest_.push_back(*hi);
  lowest_.push_back(*lo);
}

SimulatedExtremes ExtremesCollector::Result() {
  SimulatedExtremes result;
  result.Max = CentralRange(highest_);
  result.Min = CentralRange(lowest_);
  return result;
}

ChanceBand CentralRange(std::vector<double>& values) {
  if (values.empty()) return {};
  std::sort(values.begin(), values.end());
  return {values[QuantileIndex(values.size(), 0.025)], values[QuantileIndex(values.size(), 0.975)]};
}

double UpperTailShare(const std::vector<double>& ascending, double observed) {
  // lower_bound stops at the first tie, so equal values count: observed 2 in {1, 2, 2, 3} gives (3
  // + 1) / (4 + 1) = 0.8.
  const auto atOrAbove = ascending.end() - std::lower_bound(ascending.begin(), ascending.end(), observed);
  return static_cast<double>(atOrAbove + 1) / static_cast<double>(ascending.size() + 1);
}

void PickDifferent(FairMachine& machine, int cells, int k, int* out) {
  std::array<int, 35> pool{};
  // The pool holds 35 cells at most, and k must not exceed cells, or UniformBelow would be asked
  // for a number below 0 or less.
  std::iota(pool.begin(), pool.begin() + cells, 0);
  for (int i = 0; i < k; ++i) {
    const int j = i + machine.UniformBelow(cells - i);
    std::swap(pool[static_cast<std::size_t>(i)], pool[static_cast<std::size_t>(j)]);
    out[i] = pool[static_cast<std::size_t>(i)];
  }
}

SimulatedExtremes SimulateFrequencyExtremes(int draws, int histories, std::uint64_t seed) {
  return SimulatePicks(draws, 35, 5, histories, seed, PickDifferentFixed<35, 5>);
}

SimulatedExtremes SimulateConjunctionExtremes(int drawn, int histories, std::uint64_t seed) {
  return SimulatePicks(drawn, 34, 4, histories, seed, PickDifferentFixed<34, 4>);
}

}  // namespace kelvask
