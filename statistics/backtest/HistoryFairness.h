#pragma once
// The statistics layer's whole-history fairness tests over a history's draws, and a key that
// names a history's content, so figures computed from it can be kept until the draws change.

#include <cstdint>
#include <vector>

#include "history/DrawRecord.h"
#include "statistics/Fairness.h"

namespace kelvask {

[[nodiscard]] FairnessFigures FairnessOfDraws(const std::vector<DrawRecord>& archive,
                                              WaitForSimulation wait = WaitForSimulation::Yes);

// FNV-1a over every number of every draw: equal for equal draws, different (all but surely)
// after any commit, correction or import.
[[nodiscard]] std::uint64_t DrawsKey(const std::vector<DrawRecord>& archive);

}  // namespace kelvask
