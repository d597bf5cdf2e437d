#include "analyses/RandomWindow.h"

#include "shell/AnalyzerApp.h"

namespace kelvask {

TRandomWindow::TRandomWindow(TAnalyzerApp& app, TMainWindow& owner, std::string title)
    : TMainWindow(app, &owner, std::move(title), "menu0") {
  app_.State.ViewState = 10;
  AddButton(1019, "Generate New Random Numbers", 7, 386, 410, 50);
  AddButton(1013, "Exit", 417, 386, 215, 50);
}

// FIXME: the view is not drawn yet; the window shows its LightGray ground.
void TRandomWindow::Paint(Canvas&) {}

}  // namespace kelvask
