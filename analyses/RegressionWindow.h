#pragma once
// `TRegressionWindow`: the least-squares trend, correlation and frequency of the tested number in five windows.

#include "shell/MainWindow.h"

namespace kelvask {

class TRegressionWindow final : public TMainWindow {
 public:
  TRegressionWindow(TAnalyzerApp& app, TMainWindow& owner, std::string title);

 protected:
  void Paint(Canvas& canvas) override;
};

}  // namespace kelvask
