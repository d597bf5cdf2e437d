#pragma once
// `TRandomWindow`: the current random set in large dot-matrix digits.

#include "shell/MainWindow.h"

namespace kelvask {

class TRandomWindow final : public TMainWindow {
 public:
  TRandomWindow(TAnalyzerApp& app, TMainWindow& owner, std::string title);

 protected:
  void Paint(Canvas& canvas) override;
};

}  // namespace kelvask
