#pragma once
// Figures that no formula gives, read from seeded simulations of a fair machine: the ranges
// of the largest and smallest of several numbers' counts. Each simulation runs `histories`
// fair histories from a FairMachine seeded with the given seed, so its figures repeat exactly.
// A range is the central 95% of the simulated values: Lo the smallest value reached or passed
// by 2.5% of the histories counted from below, Hi the same for 97.5%.

#include <cstdint>
#include <vector>

#include "statistics/ChanceFigure.h"
#include "statistics/FairMachine.h"

namespace kelvask {

struct SimulatedExtremes {
  ChanceBand Max;  // central 95% of the largest count
  ChanceBand Min;  // central 95% of the smallest count
  ChanceBand One;  // central 95% of one number's figure, where it is simulated too
  std::vector<double> Statistic;  // one simulated test statistic per history, ascending (may be empty)
};

// The largest and smallest count of each simulated history, and their ranges at the end.
class ExtremesCollector {
 public:
  void Add(const std::vector<int>& counts);
  [[nodiscard]] SimulatedExtremes Result();

 private:
  std::vector<double> highest_, lowest_;
};

// The central 95% range of simulated values (sorted in place).
[[nodiscard]] ChanceBand CentralRange(std::vector<double>& values);
// The share of simulated values (ascending) at or above `observed`, counting the observed
// history as one of them, so it is never 0.
[[nodiscard]] double UpperTailShare(const std::vector<double>& ascending, double observed);

// Picks `k` different cells of 0..cells-1 by the machine's partial Fisher-Yates over them.
void PickDifferent(FairMachine& machine, int cells, int k, int* out);

// The largest and smallest of the 35 counts after `draws` fair 5-of-35 draws.
[[nodiscard]] SimulatedExtremes SimulateFrequencyExtremes(int draws, int histories, std::uint64_t seed);
// The largest and smallest of the 34 partner counts after `drawn` draws that hold the tested
// number: each such draw adds its other four numbers, four different of the 34.
[[nodiscard]] SimulatedExtremes SimulateConjunctionExtremes(int drawn, int histories, std::uint64_t seed);

}  // namespace kelvask
