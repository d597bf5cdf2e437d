#pragma once
// `TSkippingWindow`: the histogram of skip lengths between appearances of the tested number,
// a 10 x 10 table whose cell in row r, column c holds the count of skip 10r + c (the last
// cell: 99 or more). A change of number or window redraws only the table (`RedrawSkipTable`).

#include "analyses/ChanceOverlay.h"
#include "charts/KeptFigures.h"
#include "shell/Window.h"

namespace kelvask {

class TSkippingWindow final : public TWindow {
 public:
  TSkippingWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row);

 protected:
  void Paint(Painter& painter) override;
  // The tested number, the hundred cells and the window caption, in an immediate pass.
  void DrawSkipTable(Painter& painter) override;

 private:
  // What chance gives beside the table: by history, window of draws and tested number.
  KeptFigures<FiguresKey<int, int>, SkippingChancePicture> chance_;
};

}  // namespace kelvask
