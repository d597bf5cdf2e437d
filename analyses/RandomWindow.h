#pragma once
// `TRandomWindow`: the current random set, sorted ascending, in large dot-matrix digits, each
// number in its own framed box; "Generate New Random Numbers" makes a new set (`NewRandomNumbers`).

#include "shell/Window.h"

namespace kelvask {

class TRandomWindow final : public TWindow {
 public:
  TRandomWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row);

 protected:
  // Draws only the frame and the five boxes: everything else keeps what it showed.
  void Paint(Painter& painter) override;
};

}  // namespace kelvask
