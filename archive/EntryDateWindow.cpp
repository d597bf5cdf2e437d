#include "archive/EntryDateWindow.h"

#include "shell/AnalyzerApp.h"

namespace kelvask {

TEntryDateWindow::TEntryDateWindow(TAnalyzerApp& app, TMainWindow& owner, std::string title)
    : TMainWindow(app, &owner, std::move(title), "menu7") {
  app_.State.ViewState = 7;
  app_.State.EntryRow = 208;
  app_.State.EntryTotal = app_.History().TotalDraws();
  app_.State.SelectedDraw = app_.State.EntryTotal - 1;
  AddButton(1020, "Enter/Change Data", 318, 310, 310, 60);
  AddButton(1013, "Exit", 318, 370, 310, 60);
  AddButton(1021, "1 Draw Back", 10, 310, 150, 40);
  AddButton(1023, "8 Draws Back", 10, 350, 150, 40);
  AddButton(1022, "1 Draw Ahead", 160, 310, 150, 40);
  AddButton(1024, "8 Draws Ahead", 160, 350, 150, 40);
  AddButton(1026, "Last Entered Draw", 10, 390, 300, 40);
}

// FIXME: the view is not drawn yet; the window shows its LightGray ground.
void TEntryDateWindow::Paint(Canvas&) {}

}  // namespace kelvask
