#pragma once
// `TTrendDateWindow`: the calendar that picks the start date of the trend graph.

#include "archive/DateWindow.h"

namespace kelvask {

class TTrendDateWindow final : public TDateWindow {
 public:
  TTrendDateWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row);
};

}  // namespace kelvask
