/*
 * Shows the walk-forward test of the whole history, keeping its laid-out texts until the history's
 * version changes.
 */
#include "fairness/WalkForwardWindow.h"

#include "fairness/ChancePanels.h"
#include "fairness/ChanceSummary.h"
#include "shell/AnalyzerApp.h"

namespace kelvask {

TWalkForwardWindow::TWalkForwardWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row)
    : TWindow(app, &owner, row) {
  AddButton(CommandId::Exit, "Exit", 7, 395, 625, 40);
}

void TWalkForwardWindow::Paint(Painter& painter) {
  const DrawHistory& history = app_.History();
  // The summary is asked inside the layout step, so a repaint at the same version does not reach
  // the test at all.
  PaintPanel(painter, texts_.For({history.Version()}, [&] {
    return WalkForwardPanelTexts(ProgramChanceSummary().WalkForward(history));
  }));
}

}  // namespace kelvask
