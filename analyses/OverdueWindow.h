#pragma once
// `TOverdueWindow`: the 'OVERDUE' rating of every number from 0 (hot) to 10 (cold).

#include "shell/Window.h"

namespace kelvask {

class TOverdueWindow final : public TWindow {
 public:
  TOverdueWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row);

 protected:
  void Paint(Painter& painter) override;
};

}  // namespace kelvask
