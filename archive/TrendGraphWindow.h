#pragma once
// `TTrendGraphWindow`: the running trend of the tested number over up to 600 draws from the selected draw.

#include "archive/ArchiveChanceOverlay.h"
#include "archive/TrendPicture.h"
#include "charts/KeptFigures.h"
#include "shell/Window.h"

namespace kelvask {

class TTrendGraphWindow final : public TWindow {
 public:
  TTrendGraphWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row);

 protected:
  void Paint(Painter& painter) override;

 private:
  // By history, start draw, draw count and tested number.
  KeptFigures<FiguresKey<int, int, int>, TrendPicture> figures_;
  // What chance gives, by the same key: worked out only while "Show What Chance Gives" is on.
  KeptFigures<FiguresKey<int, int, int>, TrendChancePicture> chance_;
};

}  // namespace kelvask
