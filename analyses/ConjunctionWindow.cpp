#include "analyses/ConjunctionWindow.h"

#include "shell/AnalyzerApp.h"

namespace kelvask {

TConjunctionWindow::TConjunctionWindow(TAnalyzerApp& app, TMainWindow& owner, std::string title)
    : TMainWindow(app, &owner, std::move(title), "menu3") {
  app_.State.ViewState = 3;
  app_.State.DrawsToTest = 1;
  AddButton(717, "208 Draws", 7, 395, 104, 40);
  AddButton(718, "104 Draws", 111, 395, 104, 40);
  AddButton(719, "52 Draws", 215, 395, 104, 40);
  AddButton(720, "26 Draws", 319, 395, 104, 40);
  AddButton(721, "13 Draws", 423, 395, 104, 40);
  AddButton(1013, "Exit", 527, 395, 105, 40);
}

// FIXME: the view is not drawn yet; the window shows its LightGray ground.
void TConjunctionWindow::Paint(Canvas&) {}

}  // namespace kelvask
