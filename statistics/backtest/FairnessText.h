#pragma once
// The whole-history fairness tests in words, shared by the report page and the Fairness Report
// window: one row per test (what was tested, what was found, what a fair machine gives, p),
// the verdict over them and the power sentence.

#include <string>
#include <vector>

#include "statistics/Fairness.h"

namespace kelvask {

struct FairnessRow {
  std::string Test, Found, Chance;
  double P = 1;
  bool Ready = true;  // false while what a fair machine gives is still being simulated (P not known)
};

// What a row shows in the place of a figure that is still being simulated.
inline constexpr const char* kWorkingOut = "working out ...";

[[nodiscard]] std::vector<FairnessRow> FairnessRows(const FairnessFigures& figures);
// "As chance gives: ..." when every p is at least 5%, otherwise how rare the rarest is; while
// a test is not ready and none found a rare figure, that the verdict is being worked out.
[[nodiscard]] std::string FairnessVerdict(const std::vector<FairnessRow>& rows);
// "With N draws, a number drawn 20% more often than chance would be detected ... X."
[[nodiscard]] std::string PowerSentence(const FairnessFigures& figures);

}  // namespace kelvask
