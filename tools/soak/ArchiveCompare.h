#pragma once
// Whole archives compared as blocks of bytes (a record is its five numbers and nothing else):
// the soak compares the history with its reference after every commit, and only a difference
// is worth the search for the first draw that differs.

#include <span>
#include <string>

#include "history/DrawHistory.h"

namespace kelvask {

// Whether both hold the same draws in the same order.
[[nodiscard]] bool SameDraws(std::span<const DrawRecord> a, std::span<const DrawRecord> b);

// The first difference of `got` from `want`: "holds N draws instead of M", "differs at draw D"
// or "has another ring position"; "" when there is none.
[[nodiscard]] std::string ArchiveDifference(const DrawHistory& got, const DrawHistory& want);

}  // namespace kelvask
