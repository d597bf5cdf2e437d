#pragma once
// The chance reference of a skip table: a fair machine leaves a number out of each draw with
// probability 6/7 independently, so a skip of exactly k draws has probability (1/7)(6/7)^k and
// one of `cells - 1` or more (6/7)^(cells - 1). Pearson's goodness of fit runs over the cells
// whose expected count is at least 5, the rest pooled into one tail cell.

#include <span>
#include <vector>

#include "statistics/ChanceFigure.h"

namespace kelvask {

struct SkipChanceFigure {
  std::vector<double> Expected;    // per cell of the table, the last one every longer skip
  int PooledFrom = 0;              // first cell of the pooled tail
  std::optional<ChanceTest> Test;  // none when fewer than two cells remain after pooling
};

// `table` holds the counts of skips 0, 1, ..., and in its last cell every longer skip.
[[nodiscard]] SkipChanceFigure SkipChance(std::span<const int> table);

}  // namespace kelvask
