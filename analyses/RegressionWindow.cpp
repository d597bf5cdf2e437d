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


}  // namespace

TRegressionWindow::TRegressionWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row)
    : TWindow(app, &owner, row) {
  app_.State.DrawsToTest = 1;
  AddNumberButtons("Number DOWN", CommandId::Exit);
}

void TRegressionWindow::Paint(Painter& painter) {
  const int tested = app_.State.TestedNumber;
  painter.FillBox({1, 1, 637, 439}, 3, Colour::Red);
  painter.SetTextColour(Colour::Maroon);
  painter.PutText({230, 375}, "Frequency and Regression Chart");
  painter.SetTextColour(Colour::Navy);
  painter.PutText({10, 3}, "Tested Draws");
  painter.PutText({7, 375}, "<-208 Draws Back");
  painter.PutText({569, 375}, "Present->");
  painter.PutText({500, 3}, "Tested Number:");
  std::array<int, kRingSize> uprights{};
  for (int row = 1; row <= kRingSize; ++row) uprights[static_cast<std::size_t>(row - 1)] = RowX(row);
  painter.DrawUprights(uprights, 368, 371, 2, Colour::Navy);
  painter.SetTextColour(Colour::Yellow);
  painter.PutText({610, 3}, NumText(tested, 2), 2);

  const Appearances appeared = MarkAppearances(app_.History(), tested);
  std::size_t drawn = 0;
  for (int row = 1; row <= kRingSize; ++row)
    if (appeared[static_cast<std::size_t>(row)] == 1) uprights[drawn++] = RowX(row);
  painter.DrawUprights(std::span<const int>(uprights.data(), drawn), 365, 95, 2, Colour::Purple);

  // Before the rows, so that a trend line running through the text rows stays on top.
  if (app_.State.ShowChance) DrawRegressionChance(painter, app_.History(), tested);

  // Texts are cut to their fixed counts; every one is built at least that long.
  for (int w = 1; w <= 5; ++w) {
    const TextRow& row = kRows[static_cast<std::size_t>(w)];
    painter.SetTextColour(row.Ink);
    painter.PutText({10, row.Y}, PastDrawsTitle(w));
    const WindowFit fit = FitWindow(appeared, w);
    painter.PutText({280, row.Y}, "Cor=");
    painter.PutText({310, row.Y}, CorrelationText(fit), 8);
    painter.PutText({370, row.Y}, SquaredCorrelationText(fit), 9);
    painter.PutText({130, row.Y}, "Reg.Factor=");
    painter.PutText({205, row.Y}, FactorText(fit), 7);
    painter.PutText({470, row.Y}, "Freq=");
    painter.PutText({510, row.Y}, FrequencyText(fit), 6);
    painter.PutText({570, row.Y}, "{14.29%}");
    const TrendLine line = TrendLineOf(fit, w);
    painter.DrawLine({line.X1, line.Y1}, {line.X2, line.Y2}, PenStyle::Solid, 3, row.Ink);
  }
}

}  // namespace kelvask
