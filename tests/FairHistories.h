#pragma once
// Histories for the chance tests: fair ones from the seeded machine, and loaded ones in which
// number 1 stands in a draw `excess` times as often as chance gives (the other 34 share the
// rest equally), so a test can count how often each is flagged.

#include <algorithm>
#include <cmath>
#include <array>
#include <vector>

#include "statistics/FairMachine.h"
#include "statistics/FairSimulation.h"
#include "statistics/Fairness.h"

namespace kelvask {

inline std::vector<DrawNumbers> FairHistory(FairMachine& machine, int draws) {
  std::vector<DrawNumbers> history(static_cast<std::size_t>(draws));
  for (auto& draw : history) draw = machine.NextDraw();
  return history;
}

// Number 1 is in a draw with probability excess / 7; then the other four are four of 2..35,
// else all five are.
inline std::vector<DrawNumbers> LoadedHistory(FairMachine& machine, int draws, double excess) {
  std::vector<DrawNumbers> history(static_cast<std::size_t>(draws));
  const auto threshold = static_cast<int>(excess / 7.0 * 1'000'000);
  for (auto& draw : history) {
    const bool withOne = machine.UniformBelow(1'000'000) < threshold;
    std::array<int, 5> others{};
    PickDifferent(machine, 34, withOne ? 4 : 5, others.data());
    for (int i = 0; i < 5; ++i) draw[static_cast<std::size_t>(i)] = others[static_cast<std::size_t>(i)] + 2;
    if (withOne) draw[4] = 1;
    std::sort(draw.begin(), draw.end());
  }
  return history;
}

inline std::array<int, 35> CountsOf(const std::vector<DrawNumbers>& history) {
  std::array<int, 35> counts{};
  for (const auto& draw : history) {
    for (const int n : draw) ++counts[static_cast<std::size_t>(n - 1)];
  }
  return counts;
}

// A share of `trials` events of probability p lies within 4 standard errors of p.
inline bool WithinSamplingError(int hits, int trials, double p) {
  const double share = static_cast<double>(hits) / trials;
  const double error = std::sqrt(p * (1 - p) / trials);
  return std::fabs(share - p) <= 4 * error + 1e-12;
}

}  // namespace kelvask
