#include "analyses/RegressionWindow.h"

#include "shell/AnalyzerApp.h"

namespace kelvask {

TRegressionWindow::TRegressionWindow(TAnalyzerApp& app, TMainWindow& owner, std::string title)
    : TMainWindow(app, &owner, std::move(title), "menu2") {
  app_.State.ViewState = 2;
  app_.State.DrawsToTest = 1;
  AddButton(1015, "Number DOWN", 7, 395, 208, 40);
  AddButton(1016, "Number UP", 215, 395, 208, 40);
  AddButton(1013, "Exit", 423, 395, 209, 40);
}

// FIXME: the view is not drawn yet; the window shows its LightGray ground.
void TRegressionWindow::Paint(Canvas&) {}

}  // namespace kelvask
