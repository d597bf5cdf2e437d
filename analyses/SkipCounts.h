#pragma once
// The skip histogram of one number: how often it stayed away for exactly k consecutive draws
// before an appearance, over a trailing window of the history. Skips are measured on the
// whole archive, so a skip that began before the window counts in full. No GUI here.

#include <array>
#include <type_traits>
#include <vector>

#include "history/DrawHistory.h"
#include "history/DrawRecord.h"

namespace kelvask {

// Cells 0..98 hold skips of exactly that length; the last cell every skip of 99 or more:
// the cells of the skip histograms the history keeps, so that its whole-archive one is a table.
inline constexpr int kSkipCells = kSkipHistogramCells;
inline constexpr int kLongSkipCell = kSkipCells - 1;
// The window length that stands for "every draw since the first one" (`DrawsToTest` 6).
inline constexpr int kSinceFirstDraw = 1;

using SkipCountTable = std::array<int, kSkipCells>;
static_assert(std::is_same_v<SkipCountTable, SkipHistogram>, "a table and the history's skip histogram have the same cells");

// The window length N for `DrawsToTest` 1..6: 208, 104, 52, 26, 13, or kSinceFirstDraw.
[[nodiscard]] int SkipWindowLength(int drawsToTest);

// `SkipCount` of number `tested` over archive[0..lastIndex]: every appearance at an index
// above lastIndex - n adds its skip (the draws since the previous appearance, or since draw 0
// for the first one); the open skip after the last appearance is always added. With
// n = kSinceFirstDraw every appearance counts, the one in draw 0 included.
[[nodiscard]] SkipCountTable CountSkips(const std::vector<DrawRecord>& archive, int lastIndex, int n, int tested);
// The same table from what the history keeps, so a window's table costs the same at any
// length: every draw since the first one at the newest draw is the history's histogram of
// closed skips plus the open skip; any other window or end walks the appearances from the
// one just before the window instead of from draw 0.
[[nodiscard]] SkipCountTable CountSkips(const DrawHistory& history, int lastIndex, int n, int tested);

}  // namespace kelvask
