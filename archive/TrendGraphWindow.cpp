/*
 * Paints the trend graph from the shared selection, which is read afresh on each paint. The start
 * draw, draw count and tested number, with the history's version, form one key for two kept
 * pictures, the trend and the optional chance funnel. Layers follow call order: frame and texts,
 * funnel, grid, then the trend line on top.
 */
#include "archive/TrendGraphWindow.h"

#include <array>
#include <string>

#include "archive/TrendFigures.h"
#include "history/TextPadding.h"
#include "shell/AnalyzerApp.h"

namespace kelvask {

TTrendGraphWindow::TTrendGraphWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row)
    : TWindow(app, &owner, row) {
  AddNumberButtons("Number DN", CommandId::ExitToDateWindow);
}

namespace {

// The grid's labels "+ 1" .. "+ 9" above the zero line and "- 1" .. "- 9" below it (index 0 unused).
struct GridLabels {
  std::array<std::string, 10> Above, Below;
};

const GridLabels& TrendGridLabels() {
  static const GridLabels labels = [] {
    GridLabels made;
    for (std::size_t k = 1; k <= 9; ++k) {
      std::string label(1, '+');
      label.append(NumText(static_cast<long>(k), 2));
      made.Above[k] = label;
      label[0] = '-';
      made.Below[k] = label;
    }
    return made;
  }();
  return labels;
}

}  // namespace

void TTrendGraphWindow::Paint(Painter& painter) {
  const SelectionState& s = app_.State;
  const int start = s.SelectedDraw;
  // Whatever the two builders below read has to be in this key; an input left out could change
  // while the kept picture stayed as it was.
  const FiguresKey<int, int, int> key{app_.History().Version(), start, s.DrawCount, s.TestedNumber};
  const TrendPicture& picture =
      figures_.For(key, [&] { return TrendPictureOf(app_.History(), start, s.DrawCount, s.TestedNumber); });
  painter.FillBox({1, 1, 637, 439}, 3, Colour::Red);

  painter.SetTextColour(Colour::Navy);
  painter.PutText({500, 5}, "Tested Number:");
  painter.PutText({94, 5}, "From:");
  painter.PutText({111, 20}, "To:");

  painter.SetTextColour(Colour::Purple);
  painter.PutText({10, 5}, picture.Span);
  painter.PutText({140, 5}, picture.From);
  painter.PutText({140, 20}, picture.To);

  // The funnel goes under the zero line, the grid and the trend line.
  if (s.ShowChance) {
    DrawTrendChance(painter, chance_.For(key, [&] {
      return TrendChancePictureOf(app_.History(), start, s.DrawCount, s.TestedNumber);
    }));
  }

  painter.SetTextColour(Colour::Blue);
  painter.PutText({610, 5}, NumText(s.TestedNumber, 2), 2);
  // The trend line starts at this height, y 220, and 600 draws take it from x 7 to 607, just short
  // of 610. If the first draw has the number, 2200 tenths become 2134, plotted at y 213.
  painter.DrawLine({10, 220}, {610, 220}, PenStyle::Solid, 1, Colour::Blue);
  painter.PutText({624, 212}, "0");
  const GridLabels& labels = TrendGridLabels();
  for (int k = 1; k <= 9; ++k) {
    // Smaller y is higher on screen, so "+" rows subtract: k = 9 puts them at y 58 and 382.
    painter.DrawLine({8, 220 + 18 * k}, {610, 220 + 18 * k}, PenStyle::Dotted, 1, Colour::Yellow);
    painter.DrawLine({8, 220 - 18 * k}, {610, 220 - 18 * k}, PenStyle::Dotted, 1, Colour::Yellow);
    painter.PutText({613, 212 - 18 * k}, labels.Above[static_cast<std::size_t>(k)], 3);
    painter.PutText({616, 212 + 18 * k}, labels.Below[static_cast<std::size_t>(k)], 3);
  }

  // One connected line; the canvas clips whatever leaves the client area.
  painter.DrawSegments(picture.Line);
}

}  // namespace kelvask
