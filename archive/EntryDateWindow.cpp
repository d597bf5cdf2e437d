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
  AddButton(CommandId::OpenSubWindow, "Enter/Change Data", 318, 310, 310, 60);
  AddButton(CommandId::Exit, "Exit", 318, 370, 310, 60);
  AddButton(CommandId::OneDrawBack, "1 Draw Back", 10, 310, 150, 40);
  AddButton(CommandId::EightDrawsBack, "8 Draws Back", 10, 350, 150, 40);
  AddButton(CommandId::OneDrawAhead, "1 Draw Ahead", 160, 310, 150, 40);
  AddButton(CommandId::EightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40);
  AddButton(CommandId::LastEnteredDraw, "Last Entered Draw", 10, 390, 300, 40);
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
