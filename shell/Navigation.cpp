#include "shell/Navigation.h"

#include <algorithm>

#include "history/DrawHistory.h"

namespace kelvask {
namespace {

constexpr int kJumps[5] = {0, 100, 200, 500, 1000};

void NavigateDraw(SelectionState& s, int command) {
  int& draw = s.SelectedDraw;
  // The history never holds a draw past the calendar's end; the cap keeps that true here too.
  const int count = std::min(s.DrawCount, kLastDefinedDraw + 1);
  const int last = count - 1;
  switch (command) {
    case 1021: if (draw > 0) --draw; return;
    case 1022: if (draw < last) ++draw; return;
    case 1023: draw = draw > 7 ? draw - 8 : 0; return;
    case 1024: draw = draw < count - 8 ? draw + 8 : last; return;
    case 1025: draw = 0; return;
    case 1026: draw = last; return;
    default: break;
  }
  if (command >= 301 && command <= 304) {
    const int n = kJumps[command - 300];
    draw = draw > n - 1 ? draw - n : 0;
  } else if (command >= 401 && command <= 404) {
    const int n = kJumps[command - 400];
    draw = draw < count - n ? draw + n : last;
  }
}

void NavigateEntry(SelectionState& s, int command) {
  const int lastRow = LastEntryRow(s.EntryTotal);
  auto moveTo = [&s](int row) {
    s.EntryRow = row;
    s.SelectedDraw = s.EntryTotal - 209 + row;
  };
  switch (command) {
    case 1021: if (s.EntryRow > 1) moveTo(s.EntryRow - 1); return;
    case 1022: if (s.EntryRow < lastRow) moveTo(s.EntryRow + 1); return;
    case 1023: moveTo(s.EntryRow > 8 ? s.EntryRow - 8 : 1); return;
    case 1024: moveTo(s.EntryRow < lastRow - 7 ? s.EntryRow + 8 : lastRow); return;
    case 1026: moveTo(208); return;
    default: return;  // the entry-date window offers no other navigation
  }
}

}  // namespace

int LastEntryRow(int entryTotal) { return entryTotal > kLastDefinedDraw ? kRecentRows - 1 : kRecentRows; }

void NavigateSelection(SelectionState& state, int command) {
  if (state.ViewState == 5 || state.ViewState == 8) NavigateDraw(state, command);
  else if (state.ViewState == 7) NavigateEntry(state, command);
}

}  // namespace kelvask
