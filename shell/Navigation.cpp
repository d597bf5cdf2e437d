#include "shell/Navigation.h"

namespace kelvask {
namespace {

constexpr int kJumps[5] = {0, 100, 200, 500, 1000};

void NavigateDraw(SelectionState& s, int command) {
  int& draw = s.SelectedDraw;
  const int last = s.DrawCount - 1;
  switch (command) {
    case 1021: if (draw > 0) --draw; return;
    case 1022: if (draw < last) ++draw; return;
    case 1023: draw = draw > 7 ? draw - 8 : 0; return;
    case 1024: draw = draw < s.DrawCount - 8 ? draw + 8 : last; return;
    case 1025: draw = 0; return;
    case 1026: draw = last; return;
    default: break;
  }
  if (command >= 301 && command <= 304) {
    const int n = kJumps[command - 300];
    draw = draw > n - 1 ? draw - n : 0;
  } else if (command >= 401 && command <= 404) {
    const int n = kJumps[command - 400];
    draw = draw < s.DrawCount - n ? draw + n : last;
  }
}

void NavigateEntry(SelectionState& s, int command) {
  auto moveTo = [&s](int row) {
    s.EntryRow = row;
    s.SelectedDraw = s.EntryTotal - 209 + row;
  };
  switch (command) {
    case 1021: if (s.EntryRow > 1) moveTo(s.EntryRow - 1); return;
    case 1022: if (s.EntryRow < 209) moveTo(s.EntryRow + 1); return;
    case 1023: moveTo(s.EntryRow > 8 ? s.EntryRow - 8 : 1); return;
    case 1024: moveTo(s.EntryRow < 202 ? s.EntryRow + 8 : 209); return;
    case 1026: moveTo(208); return;
    default: return;  // the entry-date window offers no other navigation
  }
}

}  // namespace

void NavigateSelection(SelectionState& state, int command) {
  if (state.ViewState == 5 || state.ViewState == 8) NavigateDraw(state, command);
  else if (state.ViewState == 7) NavigateEntry(state, command);
}

}  // namespace kelvask
