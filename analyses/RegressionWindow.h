#pragma once
// `TRegressionWindow`: the least-squares trend, correlation and frequency of the tested number in five windows.

#include "analyses/ChanceOverlay.h"
#include "analyses/RegressionFigures.h"
#include "charts/KeptFigures.h"
#include "shell/Window.h"

namespace kelvask {

class TRegressionWindow final : public TWindow {
 public:
  TRegressionWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row);

 protected:
  void Paint(Painter& painter) override;

 private:
  KeptFigures<FiguresKey<int>, RegressionPicture> figures_;  // by history and tested number
  KeptFigures<FiguresKey<int>, RegressionChancePicture> chance_;  // the same, with chance shown
};

}  // namespace kelvask
