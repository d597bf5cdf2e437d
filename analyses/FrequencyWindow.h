#pragma once
// `TFrequencyWindow`: the frequency of every number over the chosen window of recent draws.

#include "shell/MainWindow.h"

namespace kelvask {

class TFrequencyWindow final : public TMainWindow {
 public:
  TFrequencyWindow(TAnalyzerApp& app, TMainWindow& owner, std::string title);

 protected:
  void Paint(Canvas& canvas) override;
};

}  // namespace kelvask
