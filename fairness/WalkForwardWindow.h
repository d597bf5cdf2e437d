#pragma once
// `TWalkForwardWindow`: how each picking rule would have done on every draw from draw 208 on,
// beside what a fair machine gives; the verdict first, then the table.

#include "charts/KeptFigures.h"
#include "fairness/ChancePanels.h"
#include "shell/Window.h"

namespace kelvask {

class TWalkForwardWindow final : public TWindow {
 public:
  TWalkForwardWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row);

 protected:
  void Paint(Painter& painter) override;

 private:
  KeptFigures<FiguresKey<>, PanelTexts> texts_;  // by history
};

}  // namespace kelvask
