#pragma once
// `TFairnessReportWindow`: whether the whole history looks like a fair machine's draws, the
// verdict first, then each test with what it found and what a fair machine gives. A paint
// never waits for the pairs test's fair histories: it says they are being worked out and
// the window repaints when they are done.

#include "charts/KeptFigures.h"
#include "fairness/ChancePanels.h"
#include "shell/Window.h"

namespace kelvask {

class TFairnessReportWindow final : public TWindow {
 public:
  TFairnessReportWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row);
  [[nodiscard]] bool AwaitsSimulation() const override { return awaiting_; }

 protected:
  void Paint(Painter& painter) override;

 private:
  bool awaiting_ = false;
  KeptFigures<FiguresKey<bool>, PanelTexts> texts_;  // by history and whether the pairs are in
};

}  // namespace kelvask
