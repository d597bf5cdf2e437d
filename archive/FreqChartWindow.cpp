#include "archive/FreqChartWindow.h"

#include "shell/AnalyzerApp.h"

namespace kelvask {

TFreqChartWindow::TFreqChartWindow(TAnalyzerApp& app, TMainWindow& owner, std::string title)
    : TMainWindow(app, &owner, std::move(title), "menu_1") {
  app_.State.ViewState = 11;
  AddButton(1017, "Exit", 403, 396, 230, 40);
}

// FIXME: the view is not drawn yet; the window shows its LightGray ground.
void TFreqChartWindow::Paint(Canvas&) {}

}  // namespace kelvask
