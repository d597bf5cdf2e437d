#pragma once
// `TPatternsWindow`: the field of the last 208 draws by number.

#include "shell/MainWindow.h"

namespace kelvask {

class TPatternsWindow final : public TMainWindow {
 public:
  TPatternsWindow(TAnalyzerApp& app, TMainWindow& owner, std::string title);

 protected:
  void Paint(Canvas& canvas) override;
};

}  // namespace kelvask
