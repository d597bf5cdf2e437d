#pragma once
// Whole archives compared and checked as blocks of bytes (a record is its five numbers and
// nothing else): the soak compares the history with its reference and checks every draw after
// every commit, and only a difference or a fault is worth the search for the draw that has it.

#include <span>
#include <string>

#include "history/DrawHistory.h"

namespace kelvask {

// Whether both hold the same draws in the same order.
[[nodiscard]] bool SameDraws(std::span<const DrawRecord> a, std::span<const DrawRecord> b);

// The index of the first draw that differs, or the shorter one's size when it is the other's
// beginning.
[[nodiscard]] std::size_t FirstDifference(std::span<const DrawRecord> a, std::span<const DrawRecord> b);

// Whether every draw is valid, as DrawRecord::IsValid asks of each.
[[nodiscard]] bool EveryDrawValid(std::span<const DrawRecord> draws);

// The first difference of `got` from `want`: "holds N draws instead of M", "differs at draw D"
// or "has another ring position"; "" when there is none.
[[nodiscard]] std::string ArchiveDifference(const DrawHistory& got, const DrawHistory& want);

}  // namespace kelvask
