#pragma once
// How the date windows' navigation commands move the selection: 1021..1026 (one or eight
// draws, first and last draw) and 301..304 / 401..404 (back or forward 100, 200, 500, 1000).
// The chart and trend date windows (`ViewState` 5 and 8) move `SelectedDraw` within
// 0..`DrawCount` - 1; the entry-date window (7) moves `EntryRow` 1..209 and `SelectedDraw`
// together. Any other command or state changes nothing.

#include "shell/SelectionState.h"

namespace kelvask {

void NavigateSelection(SelectionState& state, int command);

}  // namespace kelvask
