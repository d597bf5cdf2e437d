#pragma once
// `TFairnessReportWindow`: whether the whole history looks like a fair machine's draws, the
// verdict first, then each test with what it found and what a fair machine gives.

#include "shell/Window.h"

namespace kelvask {

class TFairnessReportWindow final : public TWindow {
 public:
  TFairnessReportWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row);

 protected:
  void Paint(Painter& painter) override;
};

}  // namespace kelvask
