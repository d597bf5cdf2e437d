#pragma once
// `TOverdueWindow`: the 'OVERDUE' rating of every number from 0 (hot) to 10 (cold).

#include "analyses/OverdueFigures.h"
#include "charts/KeptFigures.h"
#include "shell/Window.h"

namespace kelvask {

class TOverdueWindow final : public TWindow {
 public:
  TOverdueWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row);

 protected:
  void Paint(Painter& painter) override;

 private:
  KeptFigures<FiguresKey<>, OverdueScores> scores_;  // by history
};

}  // namespace kelvask
