/*
 * Paints the regression chart of the tested number: a vertical line for each draw that holds it,
 * and a row of texts with a trend line for each of five windows. The figures come ready-made from
 * RegressionPictureOf through a holder, so Paint itself only places and colours them. The drawing
 * order matters: background and appearance lines first, then the optional chance overlay, then the
 * rows.
 */
#include "analyses/RegressionWindow.h"

#include <array>
#include <string_view>

#include "analyses/ChanceOverlay.h"
#include "analyses/ChartLabels.h"
#include "analyses/RegressionFigures.h"
#include "history/TextPadding.h"
#include "shell/AnalyzerApp.h"

namespace kelvask {
namespace {

struct TextRow {
  Colour Ink;
  int Y;  // the text row
};

// Windows 1..5 (index 0 unused): their colour for texts and trend line, and their text row.
constexpr std::array<TextRow, 6> kRows = {{{Colour::Black, 0},
                                           {Colour::Blue, 18},
                                           {Colour::Green, 33},
                                           {Colour::Gray, 48},
                                           {Colour::Red, 63},
                                           {Colour::Magenta, 78}}};

// The ticks under every draw row.
constexpr std::array<int, kRingSize> kRowXs = [] {
  std::array<int, kRingSize> xs{};
  // Rows count from 1 and slots from 0; the ticks run from x = 9 to x = 630.
  for (int row = 1; row <= kRingSize; ++row) xs[static_cast<std::size_t>(row - 1)] = RowX(row);
  return xs;
}();

}  // namespace

TRegressionWindow::TRegressionWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row)
    : TWindow(app, &owner, row) {
  // This writes to the application's shared state, so the choice made before the window opened is
  // lost.
  app_.State.DrawsToTest = 1;
  AddNumberButtons("Number DOWN", CommandId::Exit);
}

void TRegressionWindow::Paint(Painter& painter) {
  // Read once, so that the title, both keys and the figures all speak of the same number.
  const int tested = app_.State.TestedNumber;
  painter.FillBox({1, 1, 637, 439}, 3, Colour::Red);
  painter.SetTextColour(Colour::Maroon);
  painter.PutText({230, 375}, "Frequency and Regression Chart");
  painter.SetTextColour(Colour::Navy);
  painter.PutText({10, 3}, "Tested Draws");
  painter.PutText({7, 375}, "<-208 Draws Back");
  painter.PutText({569, 375}, "Present->");
  painter.PutText({500, 3}, "Tested Number:");
  painter.DrawUprights(kRowXs, 368, 371, 2, Colour::Navy);
  painter.SetTextColour(Colour::Yellow);
  painter.PutText({610, 3}, NumText(tested, 2), 2);

  // The key names both inputs of the picture. If RegressionPictureOf came to depend on anything
  // else, that would have to join the key, or an outdated picture could be shown.
  const RegressionPicture& picture = figures_.For({app_.History().Version(), tested},
                                                  [&] { return RegressionPictureOf(app_.History(), tested); });
  // Only the first DrawnCount entries are real; the rest are still 0 and would draw at the left
  // edge. The lines end at y 95, below the last text row at 78.
  painter.DrawUprights(std::span<const int>(picture.DrawnX.data(), picture.DrawnCount), 365, 95, 2, Colour::Purple);

  // Before the rows, so that a trend line running through the text rows stays on top.
  if (app_.State.ShowChance)
    DrawRegressionChance(painter, chance_.For({app_.History().Version(), tested},
                                              [&] { return RegressionChancePictureOf(app_.History(), tested); }));

  // Texts are cut to their fixed counts; every one is built at least that long.
  for (int w = 1; w <= 5; ++w) {
    const TextRow& row = kRows[static_cast<std::size_t>(w)];
    painter.SetTextColour(row.Ink);
    painter.PutText({10, row.Y}, PastDrawsTitle(w));
    const RegressionRow& figures = picture.Rows[static_cast<std::size_t>(w)];
    painter.PutText({280, row.Y}, "Cor=");
    painter.PutText({310, row.Y}, figures.Correlation, 8);
    painter.PutText({370, row.Y}, figures.SquaredCorrelation, 9);
    painter.PutText({130, row.Y}, "Reg.Factor=");
    painter.PutText({205, row.Y}, figures.Factor, 7);
    painter.PutText({470, row.Y}, "Freq=");
    painter.PutText({510, row.Y}, figures.Frequency, 6);
    // The fair share to compare with: 5 numbers of 35 is 0.142857, or 14.29%.
    painter.PutText({570, row.Y}, "{14.29%}");
    const TrendLine& line = figures.Line;
    // The right ends climb 34 pixels per window, from y 297 for window 1 to 161 for window 5.
    painter.DrawLine({line.X1, line.Y1}, {line.X2, line.Y2}, PenStyle::Solid, 3, row.Ink);
  }
}

}  // namespace kelvask
