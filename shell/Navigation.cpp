/*
 * The open view decides which of two movers handles a command: one works on a zero-based draw
 * index, the other on a one-based row from which the draw is recomputed. Both change the caller's
 * state in place. A back or ahead move that would overshoot stops at the nearest end.
 */
#include "shell/Navigation.h"

#include <algorithm>

#include "history/DrawHistory.h"

namespace kelvask {
namespace {

constexpr int kJumps[4] = {100, 200, 500, 1000};  // of kGoBackItems and kGoForwardItems

void NavigateDraw(SelectionState& s, CommandId command) {
  int& draw = s.SelectedDraw;
  // The history never holds a draw past the calendar's end; the cap keeps that true here too.
  const int count = std::min(s.DrawCount, kLastDefinedDraw + 1);
  const int last = count - 1;
  switch (command) {
    case CommandId::OneDrawBack: if (draw > 0) --draw; return;
    case CommandId::OneDrawAhead: if (draw < last) ++draw; return;
    case CommandId::EightDrawsBack: draw = draw > 7 ? draw - 8 : 0; return;
    // With 20 draws, 11 moves to 19, and 12 or later stops at 19 too.
    case CommandId::EightDrawsAhead: draw = draw < count - 8 ? draw + 8 : last; return;
    case CommandId::FirstEnteredDraw: draw = 0; return;
    case CommandId::LastEnteredDraw: draw = last; return;
    default: break;
  }
  if (auto back = ChoiceIn(kGoBackItems, command)) {
    // Choices count from 1, so the first item jumps 100 draws: 150 goes to 50, 99 to 0.
    const int n = kJumps[*back - 1];
    draw = draw > n - 1 ? draw - n : 0;
  } else if (auto forward = ChoiceIn(kGoForwardItems, command)) {
    const int n = kJumps[*forward - 1];
    draw = draw < count - n ? draw + n : last;
  }
}

void NavigateEntry(SelectionState& s, CommandId command) {
  const int lastRow = LastEntryRow(s.EntryTotal);
  // Row and draw must change together. With 1000 draws entered, row 208 is draw 999, the last one
  // entered, and row 209 is draw 1000, still to come.
  auto moveTo = [&s](int row) {
    s.EntryRow = row;
    s.SelectedDraw = s.EntryTotal - 209 + row;
  };
  switch (command) {
    case CommandId::OneDrawBack: if (s.EntryRow > 1) moveTo(s.EntryRow - 1); return;
    case CommandId::OneDrawAhead: if (s.EntryRow < lastRow) moveTo(s.EntryRow + 1); return;
    case CommandId::EightDrawsBack: moveTo(s.EntryRow > 8 ? s.EntryRow - 8 : 1); return;
    case CommandId::EightDrawsAhead: moveTo(s.EntryRow < lastRow - 7 ? s.EntryRow + 8 : lastRow); return;
    case CommandId::LastEnteredDraw: moveTo(208); return;
    default: return;  // the entry-date window offers no other navigation
  }
}

}  // namespace

// At 14281 draws, row 209 would mean draw 14281, past the calendar's end.
int LastEntryRow(int entryTotal) { return entryTotal > kLastDefinedDraw ? kRecentRows - 1 : kRecentRows; }

void NavigateSelection(SelectionState& state, CommandId command) {
  switch (state.ViewState) {
    case View::ChartDate:
    case View::TrendDate: NavigateDraw(state, command); return;
    case View::EntryDate: NavigateEntry(state, command); return;
    default: return;
  }
}

}  // namespace kelvask
