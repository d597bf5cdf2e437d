/*
 * Answers questions about windows by linear search over the rows. Nesting is found by following
 * OpenedFrom from row to row until View::Main, so those links must form no cycle.
 */
#include "shell/WindowTable.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kelvask {

const WindowRow& WindowTable::Row(View view) const {
  auto it = std::find_if(rows_.begin(), rows_.end(), [view](const WindowRow& row) { return row.Shows == view; });
  if (it == rows_.end()) throw std::logic_error("the window table has no row for view " + std::to_string(ViewValue(view)));
  return *it;
}

const WindowRow* WindowTable::OpenedBy(View from, CommandId button) const {
  for (const WindowRow& row : rows_)
    if (row.Make && row.OpenedFrom == from && row.OpenedBy == button) return &row;
  return nullptr;
}

bool WindowTable::IsSubWindow(View view) const { return Row(view).OpenedFrom != View::Main; }

int WindowTable::Depth(View view) const { return static_cast<int>(PathTo(view).size()) + 1; }

std::vector<CommandId> WindowTable::PathTo(View view) const {
  std::vector<CommandId> path;
  // The walk meets the last button first, so each goes in at the front. View::Main gives an empty
  // path, hence Depth 1.
  for (View at = view; at != View::Main; at = Row(at).OpenedFrom) path.insert(path.begin(), Row(at).OpenedBy);
  return path;
}

}  // namespace kelvask
