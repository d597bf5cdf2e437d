#include "archive/EntryDateWindow.h"

#include <algorithm>

#include "shell/AnalyzerApp.h"
#include "shell/Navigation.h"

namespace kelvask {

TEntryDateWindow::TEntryDateWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row)
    : TDateWindow(app, owner, row, {350, 276, "Please use Calendar to Select the Date"}) {
  app_.State.EntryRow = 208;
  app_.State.EntryTotal = app_.History().TotalDraws();
  app_.State.SelectedDraw = app_.State.EntryTotal - 1;
  AddViewAndNavigationButtons("Enter/Change Data", /*firstDrawButton=*/false);
}

DrawRecord TEntryDateWindow::ShownNumbers() const { return app_.History().Recent(app_.State.EntryRow); }

// Keeping the `EntryTotal` captured at opening would leave every row one draw away from the
// date shown after an append, and a later correction would overwrite the wrong draw. The
// row stays; its draw follows the history (row 209 is again the draw still to be entered).
void TEntryDateWindow::ControlReturned() {
  SelectionState& s = app_.State;
  s.EntryTotal = app_.History().TotalDraws();
  s.EntryRow = std::clamp(s.EntryRow, 1, LastEntryRow(s.EntryTotal));
  s.SelectedDraw = s.EntryTotal - 209 + s.EntryRow;
}

}  // namespace kelvask
