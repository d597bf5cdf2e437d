#pragma once
// The chance that one set of five numbers matches 0..5 of a fair draw: the matches are
// hypergeometric, five of 35 numbers drawn, five of them in the set (5 of 5 is 1 in 324,632).

#include <array>
#include <string>

namespace kelvask {

[[nodiscard]] std::array<double, 6> MatchChances();

// N of "1 in N" for a chance: whole and with thousands apart from 100 on ("324,632"), with
// one decimal below ("74.6", "2.3").
[[nodiscard]] std::string OddsText(double chance);

}  // namespace kelvask
