/*
 * Charts the overdue ratings of the numbers 1 to 35 as bars on a scale of 0 to 10. Paint draws the
 * field, number labels and axes, then takes the scores from a holder keyed by the history's
 * version. Those same scores feed both the optional chance overlay and the bars. The overlay goes
 * down before the bars, so where they meet the bars lie on top.
 */
#include "analyses/OverdueWindow.h"

#include <array>
#include <string_view>

#include "analyses/ChanceOverlay.h"
#include "analyses/ChartLabels.h"
#include "analyses/OverdueFigures.h"
#include "shell/AnalyzerApp.h"
#include "statistics/SimulationCache.h"

namespace kelvask {
namespace {

// The ratings' labels " 0" .. "10".
constexpr std::array<std::string_view, 11> kRatingLabels = {" 0", " 1", " 2", " 3", " 4", " 5",
                                                            " 6", " 7", " 8", " 9", "10"};

}  // namespace

TOverdueWindow::TOverdueWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row)
    : TWindow(app, &owner, row) {
  app_.State.DrawsToTest = 1;
  AddButton(CommandId::Exit, "Exit", 7, 395, 625, 40);
}

void TOverdueWindow::Paint(Painter& painter) {
  painter.FillBox({1, 1, 637, 439}, 3, Colour::Red);
  painter.DrawLine({38, 357}, {630, 357}, PenStyle::Solid, 3, Colour::Green);
  painter.SetTextColour(Colour::Yellow);
  for (int n = 1; n <= 35; ++n) PutNumberLabel(painter, n);
  painter.DrawLine({40, 5}, {40, 356}, PenStyle::Solid, 3, Colour::Green);

  const OverdueScores& scores = scores_.For({app_.History().Version()}, [&] { return ComputeOverdueScores(app_.History()); });

  // The ratings 0..10, 33 pixels apart.
  painter.SetTextColour(Colour::Navy);
  for (int k = 0; k <= 10; ++k) {
    // Rating k stands 33k pixels above y 355, so rating 10 is at 355 - 330 = 25.
    const int tickY = 33 * k;
    if (k >= 1) painter.DrawLine({36, 355 - tickY}, {39, 355 - tickY}, PenStyle::Solid, 1, Colour::Blue);
    painter.PutText({18, 347 - tickY}, kRatingLabels[static_cast<std::size_t>(k)], 2);
  }

  if (app_.State.ShowChance) {
    const auto key = std::tuple(app_.History().Version(), SimulationCache::Shared().Finished());
    DrawOverdueChance(painter, chance_.For(key, [&] {
      return OverdueChancePictureOf(OverdueViewChance(app_.History(), WaitForSimulation::No), scores);
    }));
  }

  for (int n = 35; n >= 1; --n) {
    // A top at 355 is the height of rating 0, where no guide is drawn.
    const int y = scores.Top[static_cast<std::size_t>(n)];
    // The guide runs just above the top.
    DrawNumberBar(painter, n, y, Colour::Maroon, y < 355 ? std::optional(BarGuide{45, y - 1}) : std::nullopt);
  }
}

}  // namespace kelvask
