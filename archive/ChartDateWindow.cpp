#include "archive/ChartDateWindow.h"

#include "shell/AnalyzerApp.h"

namespace kelvask {

TChartDateWindow::TChartDateWindow(TAnalyzerApp& app, TMainWindow& owner, std::string title)
    : TDateWindow(app, owner, std::move(title), "menu5",
                  {330, 276, "Select End-Date for the Chart using Calendar"}) {
  app_.State.ViewState = 5;
  app_.State.DrawCount = app_.History().TotalDraws();
  app_.State.SelectedDraw = app_.State.DrawCount - 1;
  AddButton(1020, "View Chart", 318, 310, 310, 60);
  AddButton(1013, "Exit", 318, 370, 310, 60);
  AddButton(1021, "1 Draw Back", 10, 310, 150, 40);
  AddButton(1023, "8 Draws Back", 10, 350, 150, 40);
  AddButton(1025, "First Entered Draw", 10, 390, 150, 40);
  AddButton(1022, "1 Draw Ahead", 160, 310, 150, 40);
  AddButton(1024, "8 Draws Ahead", 160, 350, 150, 40);
  AddButton(1026, "Last Entered Draw", 160, 390, 150, 40);
}

}  // namespace kelvask
