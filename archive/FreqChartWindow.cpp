#include "archive/FreqChartWindow.h"

#include "archive/ArchiveChanceOverlay.h"
#include "archive/FreqChartFigures.h"
#include "charts/ChartAxis.h"
#include "history/Calendar.h"
#include "history/TextPadding.h"
#include "shell/AnalyzerApp.h"

namespace kelvask {

TFreqChartWindow::TFreqChartWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row)
    : TWindow(app, &owner, row) {
  AddButton(CommandId::ExitToDateWindow, "Exit", 403, 396, 230, 40);
}

void TFreqChartWindow::Paint(Painter& painter) {
  const int lastDraw = app_.State.SelectedDraw;
  painter.FillBox({1, 1, 637, 439}, 3, Colour::Red);
  painter.DrawLine({38, 357}, {630, 357}, PenStyle::Solid, 3, Colour::Green);

  // Each number's label stands under its bar in two rows: tens above units.
  painter.SetTextColour(Colour::Yellow);
  for (int n = 1; n <= 35; ++n) PutNumberLabel(painter, n);

  painter.SetTextColour(Colour::Navy);
  painter.PutText({50, 5}, "Number of Times Numbers Drawn");
  painter.PutText({5, 395}, "From:");
  painter.PutText({22, 415}, "To:");
  painter.SetTextColour(Colour::Blue);
  painter.PutText({51, 395}, "Saturday April 11, 1992");
  const std::string to = DrawCountText(lastDraw);
  painter.PutText({51, 415}, to);

  painter.DrawLine({40, 5}, {40, 356}, PenStyle::Solid, 3, Colour::Green);
  painter.SetTextColour(Colour::Purple);

  const ArchiveCounts counts = CountToDraw(app_.History(), lastDraw);
  const FreqChartScale scale = ScaleFreqChart(counts);
  for (const FreqAxisTick& tick : FreqAxisTicks(scale)) {
    const int y = 355 - tick.Level;
    if (tick.Labelled) {
      painter.PutText({3, 347 - tick.Level}, NumText(tick.Value, 4), 4);
      painter.DrawLine({35, y}, {39, y}, PenStyle::Solid, 1, Colour::Purple);
    } else {
      painter.DrawLine({37, y}, {39, y}, PenStyle::Solid, 1, Colour::Purple);
    }
  }
  painter.PutText({3, 355}, NumText(scale.Lowest, 4), 4);

  if (app_.State.ShowChance) DrawFreqChartChance(painter, app_.History(), lastDraw, scale);

  // From 35 down, so that a smaller number's bar covers the guides of the larger ones.
  for (int n = 35; n >= 1; --n) {
    const int count = counts[static_cast<std::size_t>(n)];
    const int y = FreqBarTop(count, scale);
    DrawNumberBar(painter, n, y, Colour::Purple, count != scale.Lowest ? std::optional(BarGuide{41, y}) : std::nullopt);
  }
}

}  // namespace kelvask
