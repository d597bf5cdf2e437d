#pragma once
// `TFreqChartWindow`: the frequency of every number from the first draw up to the selected draw.

#include "shell/Window.h"

namespace kelvask {

class TFreqChartWindow final : public TWindow {
 public:
  TFreqChartWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row);

 protected:
  void Paint(Painter& painter) override;
};

}  // namespace kelvask
