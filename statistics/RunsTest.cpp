/*
 * Counts the runs of a drawn-or-not sequence in one pass, turns their distance from the chance
 * mean into z and p, and names a direction only when p is below kChanceLevel.
 */
#include "statistics/RunsTest.h"

#include <cmath>

#include "statistics/Distributions.h"

namespace kelvask {

RunsFigure RunsTest(std::span<const int> drawn) {
  RunsFigure figure;
  double n1 = 0;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    n1 += drawn[i] != 0;
    // The first entry opens a run and each change opens another: 1, 1, 0, 1 has three.
    if (i == 0 || (drawn[i] != 0) != (drawn[i - 1] != 0)) ++figure.Runs;
  }
  const double n = static_cast<double>(drawn.size()), n0 = n - n1;
  // An empty or uniform sequence has no other possible run count, and n = 0 must not reach the
  // divisions.
  if (n1 == 0 || n0 == 0) {
    figure.ExpectedRuns = figure.Runs;
    return figure;
  }
  figure.ExpectedRuns = 1.0 + 2.0 * n0 * n1 / n;
  const double variance = 2.0 * n0 * n1 * (2.0 * n0 * n1 - n) / (n * n * (n - 1.0));
  if (variance <= 0) return figure;
  figure.Test.Statistic = (figure.Runs - figure.ExpectedRuns) / std::sqrt(variance);
  const boost::math::normal standard;
  figure.Test.P = 2.0 * boost::math::cdf(boost::math::complement(standard, std::fabs(figure.Test.Statistic)));
  if (figure.Test.P < kChanceLevel) {
    figure.Verdict = figure.Test.Statistic < 0 ? RunsVerdict::Clustered : RunsVerdict::SpreadOut;
  }
  return figure;
}

std::string RunsVerdictText(RunsVerdict verdict) {
  switch (verdict) {
    case RunsVerdict::Clustered: return "clustered";
    case RunsVerdict::SpreadOut: return "spread out";
    case RunsVerdict::AsChance: break;
  }
  return "as chance gives";
}

}  // namespace kelvask
