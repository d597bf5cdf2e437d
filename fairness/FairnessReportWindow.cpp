#include "fairness/FairnessReportWindow.h"

#include "fairness/ChancePanels.h"
#include "fairness/ChanceSummary.h"
#include "shell/AnalyzerApp.h"

namespace kelvask {

TFairnessReportWindow::TFairnessReportWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row)
    : TWindow(app, &owner, row) {
  AddButton(CommandId::Exit, "Exit", 7, 395, 625, 40);
}

void TFairnessReportWindow::Paint(Painter& painter) {
  const FairnessFigures& figures = ProgramChanceSummary().Fairness(app_.History(), WaitForSimulation::No);
  awaiting_ = !figures.PairsSimulated;
  PaintFairnessPanel(painter, figures, app_.History().TotalDraws());
}

}  // namespace kelvask
