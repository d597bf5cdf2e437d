#pragma once
// The simulated ranges of the largest and smallest counts that the views show, through the
// shared cache: 1000 fair histories per key, the machine seeded with a number made of the
// figure's kind and its draws, so every program run and machine shows the same ranges.

#include <optional>
#include <span>

#include "statistics/SimulationCache.h"

namespace kelvask {

enum class WaitForSimulation { No, Yes };

inline constexpr int kSimulatedHistories = 1000;

// Of the 35 counts after `draws` fair draws.
[[nodiscard]] std::optional<SimulatedExtremes> FrequencyExtremes(int draws, WaitForSimulation wait);
// Of the 34 partner counts after `drawn` draws that hold the tested number.
[[nodiscard]] std::optional<SimulatedExtremes> ConjunctionExtremes(int drawn, WaitForSimulation wait);

// A view's counts against chance: the exact figure, the observed extremes and the simulated
// ranges (left empty while simulating). For the 35 counts of `draws` draws, and for the 34
// partner counts of a number drawn `drawn` times.
[[nodiscard]] CountsReference FrequencyCountsChance(std::span<const int> counts, int draws, WaitForSimulation wait);
[[nodiscard]] CountsReference PartnerCountsChance(std::span<const int> partners, int drawn, WaitForSimulation wait);

}  // namespace kelvask
