#pragma once
// `TMainWindow`: the program's first window, titled "Kelvask": the logo, the buttons that open
// the analysis and date windows, Exit Program, and menu "menum". Closing it ends the program.

#include "shell/Window.h"

namespace kelvask {

class TMainWindow final : public TWindow {
 public:
  explicit TMainWindow(TAnalyzerApp& app);

 protected:
  void Paint(Painter& painter) override;
  // The logo on its box, whatever the history and the selection.
  [[nodiscard]] bool PictureNeverChanges() const override { return true; }
};

}  // namespace kelvask
