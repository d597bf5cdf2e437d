#include "analyses/SkippingWindow.h"

#include "shell/AnalyzerApp.h"

namespace kelvask {

TSkippingWindow::TSkippingWindow(TAnalyzerApp& app, TMainWindow& owner, std::string title)
    : TMainWindow(app, &owner, std::move(title), "menu9") {
  app_.State.ViewState = 9;
  app_.State.DrawsToTest = 1;
  AddButton(1015, "Number DN", 7, 395, 208, 40);
  AddButton(1016, "Number UP", 215, 395, 208, 40);
  AddButton(1013, "Exit", 423, 395, 209, 40);
}

// FIXME: the view is not drawn yet; the window shows its LightGray ground.
void TSkippingWindow::Paint(Canvas&) {}

}  // namespace kelvask
