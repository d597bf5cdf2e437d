#pragma once
// `TFrequencyWindow`: the frequency of every number over the chosen window of recent draws.

#include "shell/Window.h"

namespace kelvask {

class TFrequencyWindow final : public TWindow {
 public:
  TFrequencyWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row);

 protected:
  void Paint(Painter& painter) override;
};

}  // namespace kelvask
