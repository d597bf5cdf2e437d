#pragma once
// The simulated ranges of the largest and smallest counts that the views show, through the
// shared cache: 1000 fair histories per key, the machine seeded with a number made of the
// figure's kind and its draws, so every program run and machine shows the same ranges.

#include <optional>

#include "statistics/SimulationCache.h"

namespace kelvask {

enum class WaitForSimulation { No, Yes };

inline constexpr int kSimulatedHistories = 1000;

// Of the 35 counts after `draws` fair draws.
[[nodiscard]] std::optional<SimulatedExtremes> FrequencyExtremes(int draws, WaitForSimulation wait);
// Of the 34 partner counts after `drawn` draws that hold the tested number.
[[nodiscard]] std::optional<SimulatedExtremes> ConjunctionExtremes(int drawn, WaitForSimulation wait);

}  // namespace kelvask
