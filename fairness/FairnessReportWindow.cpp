/*
 * Shows the fairness tests of the whole history and keeps their laid-out texts between paints.
 * Each paint asks the shared summary first, then lays out again only if the history or the state
 * of the pairs simulation changed.
 */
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
  const DrawHistory& history = app_.History();
  // Asked on every paint, before the kept texts: this call is what notices that the simulation is
  // done, and PairsSimulated turning true changes the key.
  const FairnessFigures& figures = ProgramChanceSummary().Fairness(history, WaitForSimulation::No);
  awaiting_ = !figures.PairsSimulated;
  PaintPanel(painter, texts_.For({history.Version(), figures.PairsSimulated},
                                 [&] { return FairnessPanelTexts(figures, history.TotalDraws()); }));
}

}  // namespace kelvask
