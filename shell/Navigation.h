#pragma once
// How the date windows' navigation commands move the selection: the six move buttons (one or
// eight draws, first and last draw) and the go items (back or forward 100, 200, 500, 1000).
// The chart and trend date windows move `SelectedDraw` within 0..`DrawCount` - 1; the
// entry-date window moves `EntryRow` 1..209 and `SelectedDraw` together. Any other command or state changes nothing. No move ever reaches a draw past
// the last date of the draw calendar (draw 14280).

#include "resources/CommandId.h"
#include "shell/SelectionState.h"

namespace kelvask {

void NavigateSelection(SelectionState& state, CommandId command);

// The last `Recent` row the entry-date window may point at when its rows are reckoned from
// `entryTotal` draws: 209 (the draw still to be entered), or 208 when that draw would fall
// after the last date of the calendar.
[[nodiscard]] int LastEntryRow(int entryTotal);

}  // namespace kelvask
