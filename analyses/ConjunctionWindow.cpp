/*
 * Shows the conjunction chart and lets a click choose the tested number. A click is stored and a
 * repaint requested; BeforePaint turns it into TestedNumber in the app's state, and Paint reads
 * that number together with the chosen window. The counts and the chance reference are kept
 * between paints and looked up by key, while the drawing itself is done anew each time.
 */
#include "analyses/ConjunctionWindow.h"

#include "analyses/ChanceOverlay.h"
#include "analyses/ChartLabels.h"
#include "analyses/ConjunctionFigures.h"
#include "shell/AnalyzerApp.h"
#include "statistics/SimulationCache.h"

namespace kelvask {

TConjunctionWindow::TConjunctionWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row)
    : TWindow(app, &owner, row) {
  // The choice of window is shared app state, so opening this chart sets it back to the 208 draws.
  app_.State.DrawsToTest = 1;
  for (ButtonLayout& b : DrawWindowButtons()) AddButton(b.Id, std::move(b.Caption), b.X, b.Y, b.Width, b.Height);
}

// A click outside the chart cancels a click that is still waiting for its paint.
void TConjunctionWindow::LeftButtonDown(int x, int y) {
  // Stored before the repaint is requested, because BeforePaint takes the number from it.
  clickX_ = x;
  if (ConjunctionClickAccepted(x, y)) RepaintClient();
  else clickX_ = kNoClick;
}

// An accepted click stays in force: every later paint selects its number again.
void TConjunctionWindow::BeforePaint() {
  // Accepted clicks end at x 619 and kNoClick is 1000, so this test tells them apart; without a
  // click the tested number stays as it is. An x of 100 gives 40 / 16 + 1 = 3.
  if (clickX_ < 623) app_.State.TestedNumber = ConjunctionNumberAt(clickX_);
}

void TConjunctionWindow::Paint(Painter& painter) {
  painter.FillBox({1, 1, 637, 439}, 3, Colour::Red);
  painter.DrawLine({38, 357}, {630, 357}, PenStyle::Solid, 3, Colour::Green);
  const int tested = app_.State.TestedNumber;
  const int drawsToTest = app_.State.DrawsToTest;

  for (int n = 1; n <= 35; ++n) {
    painter.SetTextColour(n == tested ? Colour::Yellow : Colour::Maroon);
    PutNumberLabel(painter, n);
  }
  painter.DrawLine({40, 5}, {40, 356}, PenStyle::Solid, 3, Colour::Green);
  painter.SetTextColour(Colour::Maroon);
  if (auto title = PastDrawsTitle(drawsToTest); !title.empty())
    painter.PutText({230, 5}, title);

  // The key must name everything the picture depends on, or a stale one would be shown after a
  // change.
  const ConjunctionPicture& picture = figures_.For({app_.History().Version(), drawsToTest, tested}, [&] {
    return ConjunctionPictureOf(app_.History(), TestedWindowStart(drawsToTest), tested);
  });
  const ConjunctionCounts& counts = picture.Counts;
  painter.SetTextColour(Colour::Yellow);
  painter.PutText({480, 5}, picture.TestedText, 2);
  painter.PutText({558, 5}, picture.DrawnText, 3);
  painter.SetTextColour(Colour::Purple);
  painter.PutText({420, 5}, "Number:");
  painter.PutText({510, 5}, "Drawn:");
  if (counts.Drawn == 1) painter.PutText({590, 5}, "Time");
  else painter.PutText({590, 5}, "Times");

  const ConjunctionScale& scale = picture.Scale;
  for (const ConjunctionTick& tick : picture.Ticks) {
    painter.PutText({8, 347 - tick.Y}, tick.Label, 3);
    painter.DrawLine({36, 355 - tick.Y}, {40, 355 - tick.Y}, PenStyle::Solid, 1, Colour::Purple);
  }
  painter.PutText({8, 348}, picture.LowestLabel, 3);

  // Comes after the ticks and before the bars, so that the bars lie over the reference lines.
  if (app_.State.ShowChance) {
    const auto key = std::tuple(app_.History().Version(), drawsToTest, tested, SimulationCache::Shared().Finished());
    DrawConjunctionChance(painter, chance_.For(key, [&] {
      return ConjunctionViewChance(app_.History(), drawsToTest, tested, WaitForSimulation::No);
    }), scale);
  }

  // The tested number has no bar; descending, so lower bars cover the higher ones' guides.
  for (int n = 35; n >= 1; --n) {
    if (n == tested) continue;
    const int count = counts.Count[static_cast<std::size_t>(n)];
    const int y = ConjunctionBarTop(count, scale);
    // A bar at MinCount is only a stub on the axis and gets no guide.
    DrawNumberBar(painter, n, y, Colour::Navy, count != scale.MinCount ? std::optional(BarGuide{44, y}) : std::nullopt);
  }
}

}  // namespace kelvask
