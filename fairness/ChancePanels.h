#pragma once
// The figures of the Fairness Report and Walk-Forward Test windows, drawn in the program's
// style on the window's canvas: the verdict first, in green when it is what chance gives and
// in red when it is not, then the figures in rows of coloured text. The figures come from
// ChanceSummary; their texts are laid out once (a window keeps them while the figures stand)
// and every paint only draws them. Rows stop above the Exit button, which stands at y 395.

#include <string>
#include <vector>

#include "shell/Canvas.h"
#include "statistics/Fairness.h"
#include "statistics/backtest/WalkForward.h"

namespace kelvask {

// One text of a panel, where and in which colour it is drawn.
struct PanelText {
  Point At;
  std::string Text;
  Colour Ink = Colour::Black;
};
using PanelTexts = std::vector<PanelText>;

[[nodiscard]] PanelTexts FairnessPanelTexts(const FairnessFigures& figures, int draws);
[[nodiscard]] PanelTexts WalkForwardPanelTexts(const WalkForwardTest& test);
// The panel's frame, then its texts in order.
void PaintPanel(Painter& painter, const PanelTexts& texts);

// Lays out and paints at once.
void PaintFairnessPanel(Painter& painter, const FairnessFigures& figures, int draws);
void PaintWalkForwardPanel(Painter& painter, const WalkForwardTest& test);

}  // namespace kelvask
