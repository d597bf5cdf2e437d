#include "archive/TrendDateWindow.h"

#include "shell/AnalyzerApp.h"

namespace kelvask {

TTrendDateWindow::TTrendDateWindow(TAnalyzerApp& app, TMainWindow& owner, std::string title)
    : TDateWindow(app, owner, std::move(title), "menu8",
                  {324, 276, "Select Start-Date for the Graph using Calendar"}) {
  app_.State.ViewState = 8;
  app_.State.DrawCount = app_.History().TotalDraws();
  app_.State.SelectedDraw = 0;
  AddButton(1020, "View Graph", 318, 310, 310, 60);
  AddButton(1013, "Exit", 318, 370, 310, 60);
  AddButton(1021, "1 Draw Back", 10, 310, 150, 40);
  AddButton(1023, "8 Draws Back", 10, 350, 150, 40);
  AddButton(1025, "First Entered Draw", 10, 390, 150, 40);
  AddButton(1022, "1 Draw Ahead", 160, 310, 150, 40);
  AddButton(1024, "8 Draws Ahead", 160, 350, 150, 40);
  AddButton(1026, "Last Entered Draw", 160, 390, 150, 40);
}

}  // namespace kelvask
