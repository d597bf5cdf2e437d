#pragma once
// `TWalkForwardWindow`: how each picking rule would have done on every draw from draw 208 on,
// beside what a fair machine gives; the verdict first, then the table.

#include "shell/Window.h"

namespace kelvask {

class TWalkForwardWindow final : public TWindow {
 public:
  TWalkForwardWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row);

 protected:
  void Paint(Painter& painter) override;
};

}  // namespace kelvask
