#pragma once
// The walk-forward test in words, shared by the command line, the report page and the window:
// the name of a rule-and-window pair, the verdict, and the table as plain text.

#include <string>

#include "statistics/backtest/WalkForward.h"

namespace kelvask {

// "hot/52", "overdue".
[[nodiscard]] std::string PairName(const WalkResult& result);
// A p-value for people: "0.031", "< 0.0001".
[[nodiscard]] std::string PText(double p);
// The verdict first: whether the best pair beat chance once the pairs tried are accounted for.
[[nodiscard]] std::string WalkVerdict(const WalkForwardTest& test);
// The sentence about the best pair and its adjusted p.
[[nodiscard]] std::string WalkBestLine(const WalkForwardTest& test);
// The whole table, one line per pair with the chance line under it, for a terminal.
[[nodiscard]] std::string WalkTable(const WalkForwardTest& test);

}  // namespace kelvask
