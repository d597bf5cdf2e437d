#pragma once
// The whole-history figures of the Fairness Report and Walk-Forward Test windows, computed
// once per history and kept, keyed by the history's version (not by reading its draws again,
// which grows with the history), so a repaint only draws (and asks the simulation cache for a
// figure that was not ready before); after a commit the walk-forward test plays again only
// the draws the change reaches.

#include <cstdint>
#include <optional>

#include "history/DrawHistory.h"
#include "statistics/Fairness.h"
#include "statistics/backtest/WalkForward.h"

namespace kelvask {

class ChanceSummary {
 public:
  [[nodiscard]] const WalkForwardTest& WalkForward(const DrawHistory& history);
  // Without waiting (a paint), the pairs figure may be missing until its simulation is done:
  // then every later call looks for it again.
  [[nodiscard]] const FairnessFigures& Fairness(const DrawHistory& history,
                                                WaitForSimulation wait = WaitForSimulation::Yes);

 private:
  template <typename Figures>
  struct Kept {
    std::uint64_t Key = 0;
    std::optional<Figures> Value;
  };
  Kept<WalkForwardTest> walk_;
  KeptWalkForward walkPlayer_;  // plays again only the draws a change reaches
  Kept<FairnessFigures> fairness_;
};

// The program's one summary, shared by both windows and every paint.
[[nodiscard]] ChanceSummary& ProgramChanceSummary();

}  // namespace kelvask
