/*
 * Turns the chosen window number into the title, first row and buttons that the bar charts share,
 * with a harmless result for a number out of range.
 */
#include "analyses/ChartLabels.h"

#include <array>

#include "history/DrawHistory.h"

namespace kelvask {

std::string_view PastDrawsTitle(int drawsToTest) {
  static constexpr std::array<std::string_view, 6> titles = {
      "", "Past 208 Draws", "Past 104 Draws", "Past 52 Draws", "Past 26 Draws", "Past 13 Draws"};
  if (drawsToTest < 1 || drawsToTest > 5) return {};
  return titles[static_cast<std::size_t>(drawsToTest)];
}

int TestedWindowStart(int drawsToTest) {
  // The range is checked before the table is indexed. Here 6 is accepted too, although it has no
  // title.
  if (drawsToTest < 1 || drawsToTest > 6) return kRecentRows;
  return WindowStart[static_cast<std::size_t>(drawsToTest)];
}

std::array<ButtonLayout, 6> DrawWindowButtons() {
  // Each button starts where the one before ends: 7 + 104 = 111, and so on up to Exit at 527.
  return {{{CommandId::Window208, "208 Draws", 7, 395, 104, 40},
           {CommandId::Window104, "104 Draws", 111, 395, 104, 40},
           {CommandId::Window52, "52 Draws", 215, 395, 104, 40},
           {CommandId::Window26, "26 Draws", 319, 395, 104, 40},
           {CommandId::Window13, "13 Draws", 423, 395, 104, 40},
           {CommandId::Exit, "Exit", 527, 395, 105, 40}}};
}

}  // namespace kelvask
