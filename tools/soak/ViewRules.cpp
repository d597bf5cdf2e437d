/*
 * Builds one rule per view up front, indexed by the view's value, so the soak's later questions
 * become array reads and comparisons of opener links.
 */
#include "tools/soak/ViewRules.h"

namespace kelvask {

ViewRules::ViewRules(const WindowTable& windows) : rows_(windows.Rows()) {
  for (int v = 0; v < kViewCount; ++v) {
    const View view = static_cast<View>(v);
    const WindowRow& row = windows.Row(view);
    Rule& rule = rules_[static_cast<std::size_t>(v)];
    rule.OpenedFrom = row.OpenedFrom;
    rule.Depth = windows.Depth(view);
    // Only a view is kept, so the caption's characters must outlive these rules.
    rule.Title = row.Title;
    // A sub-window shows its date window's draw; a date window is one that windows open from.
    rule.ShowsADate = windows.IsSubWindow(view);
    // Rows with no `Make` don't count as openings, and the main window is excluded although
    // windows open from it.
    for (const WindowRow& other : windows.Rows())
      if (other.Make && other.OpenedFrom == view && view != View::Main) rule.ShowsADate = true;
  }
}

// Compares address and length, not contents, so an equal table stored elsewhere gives false.
bool ViewRules::ReadFrom(const WindowTable& windows) const {
  return windows.Rows().data() == rows_.data() && windows.Rows().size() == rows_.size();
}

bool ViewRules::Reachable(View from, View to) const {
  if (from == to) return true;
  const auto known = [](View view) { return ViewValue(view) >= 0 && ViewValue(view) < kViewCount; };
  // `Of` indexes without a bounds check, so this must come first.
  if (!known(from) || !known(to)) return false;
  if (to != View::Main && Of(to).OpenedFrom == from) return true;
  return from != View::Main && Of(from).OpenedFrom == to;
}

}  // namespace kelvask
