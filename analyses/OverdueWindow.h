#pragma once
// `TOverdueWindow`: the 'OVERDUE' rating of every number from 0 (hot) to 10 (cold).

#include "shell/MainWindow.h"

namespace kelvask {

class TOverdueWindow final : public TMainWindow {
 public:
  TOverdueWindow(TAnalyzerApp& app, TMainWindow& owner, std::string title);

 protected:
  void Paint(Canvas& canvas) override;
};

}  // namespace kelvask
