#pragma once
// `TSkippingWindow`: the histogram of skip lengths between appearances of the tested number.

#include "shell/MainWindow.h"

namespace kelvask {

class TSkippingWindow final : public TMainWindow {
 public:
  TSkippingWindow(TAnalyzerApp& app, TMainWindow& owner, std::string title);

 protected:
  void Paint(Canvas& canvas) override;
};

}  // namespace kelvask
