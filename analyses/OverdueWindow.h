#pragma once
// `TOverdueWindow`: the 'OVERDUE' rating of every number from 0 (hot) to 10 (cold).

#include "analyses/OverdueFigures.h"
#include "analyses/ChanceOverlay.h"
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
  // What chance gives: by history and by the simulations finished, so that a range still
  // being simulated at one paint is taken at the first paint after it is in.
  KeptFigures<FiguresKey<int>, OverdueChancePicture> chance_;
};

}  // namespace kelvask
