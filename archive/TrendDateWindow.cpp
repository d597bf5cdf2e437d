/*
 * Opening this calendar resets the shared selection to the first draw and the whole history's
 * length, which the trend graph later reads.
 */
#include "archive/TrendDateWindow.h"

#include "shell/AnalyzerApp.h"

namespace kelvask {

TTrendDateWindow::TTrendDateWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row)
    : TDateWindow(app, owner, row, {324, 276, "Select Start-Date for the Graph using Calendar"}) {
  app_.State.DrawCount = app_.History().TotalDraws();
  app_.State.SelectedDraw = 0;
  AddViewAndNavigationButtons("View Graph");
}

}  // namespace kelvask
