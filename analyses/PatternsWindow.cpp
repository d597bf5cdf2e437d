#include "analyses/PatternsWindow.h"

#include "shell/AnalyzerApp.h"

namespace kelvask {

TPatternsWindow::TPatternsWindow(TAnalyzerApp& app, TMainWindow& owner, std::string title)
    : TMainWindow(app, &owner, std::move(title), "menu6") {
  app_.State.ViewState = 6;
  app_.State.DrawsToTest = 1;
  AddButton(1013, "Exit", 7, 395, 625, 40);
}

// FIXME: the view is not drawn yet; the window shows its LightGray ground.
void TPatternsWindow::Paint(Canvas&) {}

}  // namespace kelvask
