#pragma once
// What the soak expects of the program in each `ViewState`, read from the window table once
// rather than walked again after every step: how many windows are open, the active window's
// title, whether its windows show a draw of the calendar, and the `ViewState` transitions.

#include <array>
#include <string_view>

#include "shell/WindowTable.h"

namespace kelvask {

class ViewRules {
 public:
  explicit ViewRules(const WindowTable& windows);

  // Whether these rules were read from `windows` (the same rows).
  [[nodiscard]] bool ReadFrom(const WindowTable& windows) const;

  // How many windows are open while `view` is active: 1 for the main window.
  [[nodiscard]] int Depth(View view) const { return Of(view).Depth; }
  // The caption of the window of `view`.
  [[nodiscard]] std::string_view Title(View view) const { return Of(view).Title; }
  // The date windows and their sub-windows show a draw of the calendar.
  [[nodiscard]] bool ShowsADate(View view) const { return Of(view).ShowsADate; }
  // A step changes the state at most once, into a window opened from the active one or back
  // to the window it was opened from.
  [[nodiscard]] bool Reachable(View from, View to) const;

 private:
  struct Rule {
    View OpenedFrom = View::Main;
    int Depth = 1;
    std::string_view Title;
    bool ShowsADate = false;
  };
  [[nodiscard]] const Rule& Of(View view) const { return rules_[static_cast<std::size_t>(ViewValue(view))]; }

  std::span<const WindowRow> rows_;
  std::array<Rule, kViewCount> rules_{};
};

}  // namespace kelvask
