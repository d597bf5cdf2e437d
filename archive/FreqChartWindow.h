#pragma once
// `TFreqChartWindow`: the frequency of every number from the first draw up to the selected draw.

#include "shell/MainWindow.h"

namespace kelvask {

class TFreqChartWindow final : public TMainWindow {
 public:
  TFreqChartWindow(TAnalyzerApp& app, TMainWindow& owner, std::string title);

 protected:
  void Paint(Canvas& canvas) override;
};

}  // namespace kelvask
