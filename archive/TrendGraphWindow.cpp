#include "archive/TrendGraphWindow.h"

#include "shell/AnalyzerApp.h"

namespace kelvask {

TTrendGraphWindow::TTrendGraphWindow(TAnalyzerApp& app, TMainWindow& owner, std::string title)
    : TMainWindow(app, &owner, std::move(title), "menu_2") {
  app_.State.ViewState = 12;
  AddButton(1015, "Number DN", 7, 395, 208, 40);
  AddButton(1016, "Number UP", 215, 395, 208, 40);
  AddButton(1017, "Exit", 423, 395, 209, 40);
}

// FIXME: the view is not drawn yet; the window shows its LightGray ground.
void TTrendGraphWindow::Paint(Canvas&) {}

}  // namespace kelvask
