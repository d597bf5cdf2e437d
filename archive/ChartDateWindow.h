#pragma once
// `TChartDateWindow`: the calendar that picks the end date of the frequency chart.

#include "shell/MainWindow.h"

namespace kelvask {

class TChartDateWindow final : public TMainWindow {
 public:
  TChartDateWindow(TAnalyzerApp& app, TMainWindow& owner, std::string title);

 protected:
  void Paint(Canvas& canvas) override;
};

}  // namespace kelvask
