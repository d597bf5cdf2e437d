/*
 * Draws how often each number came up in the chosen window of draws. Paint takes the window from
 * the app's state, counts and scales afresh on every call, and then draws axis, ticks, chance
 * reference and bars in that order, so that later parts cover earlier ones.
 */
#include "analyses/FrequencyWindow.h"

#include "analyses/ChanceOverlay.h"
#include "analyses/ChartLabels.h"
#include "analyses/FrequencyFigures.h"
#include "history/TextPadding.h"
#include "shell/AnalyzerApp.h"

namespace kelvask {

TFrequencyWindow::TFrequencyWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row)
    : TWindow(app, &owner, row) {
  // Shared app state: opening this chart returns the choice to the 208 draws.
  app_.State.DrawsToTest = 1;
  for (ButtonLayout& b : DrawWindowButtons()) AddButton(b.Id, std::move(b.Caption), b.X, b.Y, b.Width, b.Height);
}

void TFrequencyWindow::Paint(Painter& painter) {
  const int drawsToTest = app_.State.DrawsToTest;
  painter.FillBox({1, 1, 637, 439}, 3, Colour::Red);
  painter.DrawLine({38, 357}, {630, 357}, PenStyle::Solid, 3, Colour::Green);
  painter.SetTextColour(Colour::Yellow);
  for (int n = 1; n <= 35; ++n) PutNumberLabel(painter, n);
  painter.DrawLine({40, 5}, {40, 356}, PenStyle::Solid, 3, Colour::Green);
  painter.SetTextColour(Colour::Maroon);
  if (auto title = PastDrawsTitle(drawsToTest); !title.empty())
    painter.PutText({500, 5}, title);

  const NumberCounts counts = CountNumbers(app_.History(), TestedWindowStart(drawsToTest));
  const FrequencyScale scale = ScaleFrequencyChart(counts);

  // Ticks at every count step up to 335 pixels; multiples of LabelStep are labelled.
  painter.SetTextColour(Colour::Navy);
  // PixelsPerCount is at least 1, so the loop ends. With Lowest 20, 33 pixels per count and
  // LabelStep 5, k = 5 is count 25: its tick is 165 pixels up, at y 190, and labelled.
  for (int k = 1; k * scale.PixelsPerCount < 335; ++k) {
    const int h = k * scale.PixelsPerCount;
    const int value = scale.Lowest + k;
    if (value % scale.LabelStep == 0) {
      painter.PutText({8, 347 - h}, NumText(value, 3), 3);
      painter.DrawLine({35, 355 - h}, {39, 355 - h}, PenStyle::Solid, 1, Colour::Purple);
    } else {
      painter.DrawLine({37, 355 - h}, {39, 355 - h}, PenStyle::Solid, 1, Colour::Purple);
    }
  }
  // The base is labelled even when Lowest is not a multiple of LabelStep.
  painter.PutText({8, 350}, NumText(scale.Lowest, 3), 3);

  if (app_.State.ShowChance) DrawFrequencyChance(painter, app_.History(), drawsToTest, scale);

  // Descending, so that a lower number's bar covers the dotted guides of the higher ones.
  for (int n = 35; n >= 1; --n) {
    const int count = counts[static_cast<std::size_t>(n)];
    const int y = FrequencyBarTop(count, scale);
    // The guide leads from the axis to the bar's top; a stub at Lowest has none.
    DrawNumberBar(painter, n, y, Colour::Purple, count != scale.Lowest ? std::optional(BarGuide{41, y}) : std::nullopt);
  }
}

}  // namespace kelvask
