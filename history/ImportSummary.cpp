/*
 * Turns an import plan into the lines shown to people, ending early with the count of refused
 * lines when the plan has errors, because then none of its draws would be stored.
 */
#include "history/ImportSummary.h"

#include "history/Calendar.h"

namespace kelvask {

std::vector<std::string> ImportSummaryLines(const ImportPlan& plan, int storedDraws) {
  std::vector<std::string> lines;
  if (!plan.Understood.empty()) lines.push_back(plan.Understood);
  if (!plan.Errors.empty()) {
    lines.push_back("refused lines: " + std::to_string(plan.Errors.size()) + "; nothing would be imported");
    return lines;
  }
  std::string added = "new draws: " + std::to_string(plan.Added);
  // Draws are counted from 0, so storedDraws is the index of the first new one: 100 stored and 3
  // added give the dates of draws 100 to 102.
  if (plan.Added == 1) added += " (" + DateText(storedDraws) + ")";
  if (plan.Added > 1) added += " (" + DateText(storedDraws) + " to " + DateText(storedDraws + plan.Added - 1) + ")";
  lines.push_back(added);
  lines.push_back("corrections: " + std::to_string(plan.Corrected));
  for (const auto& c : plan.Corrections)
    lines.push_back("  draw " + std::to_string(c.Draw) + " (" + DateText(c.Draw) + "), line " + std::to_string(c.Line) +
                    ": " + DrawNumbersText(c.Old) + " -> " + DrawNumbersText(c.New));
  lines.push_back("unchanged: " + std::to_string(plan.Unchanged));
  lines.push_back("refused lines: 0");
  return lines;
}

}  // namespace kelvask
