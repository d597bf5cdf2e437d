#pragma once
// The figures of the Fairness Report and Walk-Forward Test windows, drawn in the program's
// style on the window's canvas: the verdict first, in green when it is what chance gives and
// in red when it is not, then the figures in rows of coloured text. Paint only; the figures
// come from ChanceSummary. Rows stop above the Exit button, which stands at y 395.

#include "shell/Canvas.h"
#include "statistics/Fairness.h"
#include "statistics/backtest/WalkForward.h"

namespace kelvask {

void PaintFairnessPanel(Painter& painter, const FairnessFigures& figures, int draws);
void PaintWalkForwardPanel(Painter& painter, const WalkForwardTest& test);

}  // namespace kelvask
