#pragma once
// `TFreqChartWindow`: the frequency of every number from the first draw up to the selected draw.

#include "archive/FreqChartFigures.h"
#include "charts/KeptFigures.h"
#include "shell/ChanceDrawing.h"
#include "statistics/ExtremeRanges.h"
#include "shell/Window.h"

namespace kelvask {

class TFreqChartWindow final : public TWindow {
 public:
  TFreqChartWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row);

 protected:
  void Paint(Painter& painter) override;

 private:
  KeptFigures<FiguresKey<int>, FreqChartPicture> figures_;  // by history and selected draw
  // What chance gives, laid out on the chart's scale: by the same and by the simulations
  // finished, so that a range still being simulated at one paint is taken at the first paint
  // after it is in.
  KeptFigures<FiguresKey<int, int>, CountReferencePicture> chance_;
};

}  // namespace kelvask
