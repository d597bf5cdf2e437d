#pragma once
// The selection state shared by every window: which window is active (`ViewState`), which
// trailing window of recent draws is analysed, the number under test, the draw a calendar
// points at, and the date windows' own fields. Plain data; the command table changes it.

#include "shell/View.h"

namespace kelvask {

struct SelectionState {
  View ViewState = View::Main;
  int DrawsToTest = 1;   // 1..6: last 208, 104, 52, 26, 13 draws, or all since the first
  int TestedNumber = 1;  // 1..35
  int SelectedDraw = 0;  // draw index the active calendar points at
  int DrawCount = 0;     // chart and trend date windows: draws that can be selected
  int EntryRow = 208;    // entry-date window: the `Recent` row 1..209 it points at
  int EntryTotal = 0;    // entry-date window: the draw count its rows are reckoned from
  bool ShowChance = false;  // "Show What Chance Gives", one check for every window

  friend bool operator==(const SelectionState&, const SelectionState&) = default;
};

}  // namespace kelvask
