/*
 * Draws the bar chart of how often each number came up to the selected draw. A paint fetches the
 * kept figures, then lays down the frame, captions and count axis, then the chance reference if it
 * is switched on. The bars come last, so they cover what they overlap.
 */
#include "archive/FreqChartWindow.h"

#include "archive/ArchiveChance.h"
#include "archive/ArchiveChanceOverlay.h"
#include "archive/FreqChartFigures.h"
#include "charts/ChartAxis.h"
#include "shell/AnalyzerApp.h"
#include "statistics/SimulationCache.h"

namespace kelvask {

TFreqChartWindow::TFreqChartWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row)
    : TWindow(app, &owner, row) {
  AddButton(CommandId::ExitToDateWindow, "Exit", 403, 396, 230, 40);
}

void TFreqChartWindow::Paint(Painter& painter) {
  const int lastDraw = app_.State.SelectedDraw;
  // The history version is in the key because a corrected draw can change the counts while
  // lastDraw stays the same.
  const FreqChartPicture& picture =
      figures_.For({app_.History().Version(), lastDraw}, [&] { return FreqChartPictureOf(app_.History(), lastDraw); });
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
  painter.PutText({51, 415}, picture.To);

  painter.DrawLine({40, 5}, {40, 356}, PenStyle::Solid, 3, Colour::Green);
  painter.SetTextColour(Colour::Purple);

  const FreqChartScale& scale = picture.Scale;
  for (const FreqChartTick& tick : picture.Ticks) {
    if (tick.Labelled) {
      painter.PutText({3, tick.Y - 8}, tick.Label, 4);
      painter.DrawLine({35, tick.Y}, {39, tick.Y}, PenStyle::Solid, 1, Colour::Purple);
    } else {
      painter.DrawLine({37, tick.Y}, {39, tick.Y}, PenStyle::Solid, 1, Colour::Purple);
    }
  }
  // FreqAxisTicks starts one count above the lowest, so the label at the axis base is written
  // here.
  painter.PutText({3, 355}, picture.LowestLabel, 4);

  if (app_.State.ShowChance) {
    // The key is read before the figures are worked out, so a simulation that finishes in between
    // gives the next paint a different key. The scale needs no place in it, as it follows from the
    // history and the draw.
    const auto key = std::tuple(app_.History().Version(), lastDraw, SimulationCache::Shared().Finished());
    DrawCountReference(painter, chance_.For(key, [&] {
      return FreqChartChancePictureOf(FreqChartViewChance(app_.History(), lastDraw, WaitForSimulation::No), scale);
    }));
  }

  // From 35 down, so that a smaller number's bar covers the guides of the larger ones.
  for (int n = 35; n >= 1; --n) {
    const int count = picture.Counts[static_cast<std::size_t>(n)];
    const int y = FreqBarTop(count, scale);
    // A bar at the lowest count gets no guide; its count is the label at the axis base.
    DrawNumberBar(painter, n, y, Colour::Purple, count != scale.Lowest ? std::optional(BarGuide{41, y}) : std::nullopt);
  }
}

}  // namespace kelvask
