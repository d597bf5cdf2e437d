/*
 * Puts into words what is wrong with a draw, and prints its numbers for messages.
 */
#include "history/DrawRecord.h"

namespace kelvask {

std::string DrawRecordProblem(const DrawRecord& record) {
  int previous = 0;
  for (auto n : record.Numbers) {
    if (n < 1 || n > 35) return "number " + std::to_string(n) + " is outside 1..35";
    // Only neighbours are compared: 8 8 is reported as twice, but 8 9 8 as out of order.
    if (n == previous) return "number " + std::to_string(n) + " appears twice";
    if (n < previous) return "numbers are not in ascending order";
    previous = n;
  }
  return {};
}

std::string DrawNumbersText(const DrawRecord& record) {
  std::string text;
  for (auto n : record.Numbers) {
    if (!text.empty()) text += ' ';
    text += std::to_string(n);
  }
  return text;
}

}  // namespace kelvask
