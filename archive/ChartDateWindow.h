#pragma once
// `TChartDateWindow`: the calendar that picks the end date of the frequency chart.

#include "archive/DateWindow.h"

namespace kelvask {

class TChartDateWindow final : public TDateWindow {
 public:
  TChartDateWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row);
};

}  // namespace kelvask
