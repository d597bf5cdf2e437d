#pragma once
// `TRegressionWindow`: the least-squares trend, correlation and frequency of the tested number in five windows.

#include "shell/Window.h"

namespace kelvask {

class TRegressionWindow final : public TWindow {
 public:
  TRegressionWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row);

 protected:
  void Paint(Painter& painter) override;
};

}  // namespace kelvask
