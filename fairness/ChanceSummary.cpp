#include "fairness/ChanceSummary.h"

#include <algorithm>

#include "statistics/backtest/HistoryFairness.h"

namespace kelvask {

const WalkForwardTest& ChanceSummary::WalkForward(const DrawHistory& history) {
  const std::uint64_t key = history.Version();
  if (!walk_.Value || walk_.Key != key) {
    WalkForwardTest test;
    std::string problem;
    // A history holds at least 208 draws, so the default start always leaves one to test.
    (void)walkPlayer_.Run(history.Archive(), std::min(kDefaultWalkStart, history.TotalDraws() - 1), test, problem);
    walk_ = {key, std::move(test)};
  }
  return *walk_.Value;
}

const FairnessFigures& ChanceSummary::Fairness(const DrawHistory& history, WaitForSimulation wait) {
  const std::uint64_t key = history.Version();
  if (!fairness_.Value || fairness_.Key != key) fairness_ = {key, FairnessOfDraws(history.Archive(), wait)};
  // The counts stand for this version: only the fair histories are asked for again.
  else if (!fairness_.Value->PairsSimulated) (void)AddSimulatedPairs(*fairness_.Value, wait);
  return *fairness_.Value;
}

ChanceSummary& ProgramChanceSummary() {
  static ChanceSummary summary;
  return summary;
}

}  // namespace kelvask
