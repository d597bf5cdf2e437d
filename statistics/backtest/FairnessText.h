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
};

[[nodiscard]] std::vector<FairnessRow> FairnessRows(const FairnessFigures& figures);
// "As chance gives: ..." when every p is at least 5%, otherwise how rare the rarest is.
[[nodiscard]] std::string FairnessVerdict(const std::vector<FairnessRow>& rows);
// "With N draws, a number drawn 20% more often than chance would be detected ... X."
[[nodiscard]] std::string PowerSentence(const FairnessFigures& figures);

}  // namespace kelvask
