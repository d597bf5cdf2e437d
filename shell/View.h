#pragma once
// Which window is active: the `ViewState` every handler decides by. The values are the ones
// the program has always used (the soak's reports and the state's tests show them).
// What a view is (analysis, date or sub-window, its owner) is a question for the window
// table (shell/WindowTable.h), never a comparison of values.

#include <ostream>

namespace kelvask {

enum class View : int {
  Main = 0,
  Frequency = 1,
  Regression = 2,
  Conjunction = 3,
  Overdue = 4,
  ChartDate = 5,
  Patterns = 6,
  EntryDate = 7,
  TrendDate = 8,
  Skipping = 9,
  Random = 10,
  FreqChart = 11,
  TrendGraph = 12,
  Entry = 13,
  ImportPreview = 14,
  ChangeHistory = 15,
  FairnessReport = 16,
  WalkForward = 17,
};

// The number of views, for tables indexed by view.
inline constexpr int kViewCount = 18;

[[nodiscard]] constexpr int ViewValue(View view) { return static_cast<int>(view); }
// Written as its `ViewState` number, as reports and test messages show it.
inline std::ostream& operator<<(std::ostream& out, View view) { return out << ViewValue(view); }

}  // namespace kelvask
