#pragma once
// `TTrendGraphWindow`: the running trend of the tested number over up to 600 draws from the selected draw.

#include "shell/MainWindow.h"

namespace kelvask {

class TTrendGraphWindow final : public TMainWindow {
 public:
  TTrendGraphWindow(TAnalyzerApp& app, TMainWindow& owner, std::string title);

 protected:
  void Paint(Canvas& canvas) override;
};

}  // namespace kelvask
