/*
 * Sets up the chart's end-date calendar so that it opens on the newest draw.
 */
#include "archive/ChartDateWindow.h"

#include "shell/AnalyzerApp.h"

namespace kelvask {

TChartDateWindow::TChartDateWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row)
    : TDateWindow(app, owner, row, {330, 276, "Select End-Date for the Chart using Calendar"}) {
  app_.State.DrawCount = app_.History().TotalDraws();
  // Draws count from 0, so the last of 208 is draw 207.
  app_.State.SelectedDraw = app_.State.DrawCount - 1;
  AddViewAndNavigationButtons("View Chart");
}

}  // namespace kelvask
