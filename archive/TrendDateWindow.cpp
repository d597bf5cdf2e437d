#include "archive/TrendDateWindow.h"

#include "shell/AnalyzerApp.h"

namespace kelvask {

TTrendDateWindow::TTrendDateWindow(TAnalyzerApp& app, TWindow& owner, std::string title)
    : TDateWindow(app, owner, std::move(title), "menu8",
                  {324, 276, "Select Start-Date for the Graph using Calendar"}) {
  app_.State.ViewState = View::TrendDate;
  app_.State.DrawCount = app_.History().TotalDraws();
  app_.State.SelectedDraw = 0;
  AddViewAndNavigationButtons("View Graph");
}

}  // namespace kelvask
