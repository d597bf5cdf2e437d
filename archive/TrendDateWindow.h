#pragma once
// `TTrendDateWindow`: the calendar that picks the start date of the trend graph.

#include "shell/MainWindow.h"

namespace kelvask {

class TTrendDateWindow final : public TMainWindow {
 public:
  TTrendDateWindow(TAnalyzerApp& app, TMainWindow& owner, std::string title);

 protected:
  void Paint(Canvas& canvas) override;
};

}  // namespace kelvask
