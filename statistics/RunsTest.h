#pragma once
// The runs test of one number's drawn-or-not sequence: with n1 draws holding the number and
// n0 without, placed at random, the number of runs has mean 1 + 2 n0 n1 / n and variance
// 2 n0 n1 (2 n0 n1 - n) / (n^2 (n - 1)); few runs mean the draws cluster, many that they are
// spread out more evenly than chance spreads them. Two-sided normal p.

#include <span>
#include <string>

#include "statistics/ChanceFigure.h"

namespace kelvask {

enum class RunsVerdict { AsChance = 0, Clustered = 1, SpreadOut = 2 };

struct RunsFigure {
  int Runs = 0;
  double ExpectedRuns = 0;
  ChanceTest Test;  // z of the runs count, two-sided p
  RunsVerdict Verdict = RunsVerdict::AsChance;
};

// `drawn` holds 1 for a draw with the number, 0 without, oldest first.
[[nodiscard]] RunsFigure RunsTest(std::span<const int> drawn);
// "clustered", "spread out" or "as chance gives".
[[nodiscard]] std::string RunsVerdictText(RunsVerdict verdict);

}  // namespace kelvask
