#pragma once
// `TConjunctionWindow`: how often every number was drawn together with the tested number.

#include "shell/MainWindow.h"

namespace kelvask {

class TConjunctionWindow final : public TMainWindow {
 public:
  TConjunctionWindow(TAnalyzerApp& app, TMainWindow& owner, std::string title);

 protected:
  void Paint(Canvas& canvas) override;
};

}  // namespace kelvask
