#include "archive/TrendGraphWindow.h"

#include "archive/ArchiveChanceOverlay.h"
#include "archive/TrendFigures.h"
#include "history/Calendar.h"
#include "history/TextPadding.h"
#include "shell/AnalyzerApp.h"

namespace kelvask {

TTrendGraphWindow::TTrendGraphWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row)
    : TWindow(app, &owner, row) {
  AddNumberButtons("Number DN", CommandId::ExitToDateWindow);
}

void TTrendGraphWindow::Paint(Painter& painter) {
  const SelectionState& s = app_.State;
  const int start = s.SelectedDraw;
  painter.FillBox({1, 1, 637, 439}, 3, Colour::Red);

  painter.SetTextColour(Colour::Navy);
  painter.PutText({500, 5}, "Tested Number:");
  painter.PutText({94, 5}, "From:");
  painter.PutText({111, 20}, "To:");

  painter.SetTextColour(Colour::Purple);
  const std::string span = TrendSpanText(start, s.DrawCount);
  painter.PutText({10, 5}, span);
  const std::string from = DateText(start);
  painter.PutText({140, 5}, from);
  // The end date has two blanks after the weekday; the start date keeps one.
  const std::string to = FormatDate(DateOfDraw(TrendEndDraw(start, s.DrawCount)), "  ");
  painter.PutText({140, 20}, to);

  // The funnel goes under the zero line, the grid and the trend line.
  if (s.ShowChance) DrawTrendChance(painter, app_.History(), start, s.DrawCount, s.TestedNumber);

  painter.SetTextColour(Colour::Blue);
  painter.PutText({610, 5}, NumText(s.TestedNumber, 2), 2);
  painter.DrawLine({10, 220}, {610, 220}, PenStyle::Solid, 1, Colour::Blue);
  painter.PutText({624, 212}, "0");
  for (int k = 1; k <= 9; ++k) {
    painter.DrawLine({8, 220 + 18 * k}, {610, 220 + 18 * k}, PenStyle::Dotted, 1, Colour::Yellow);
    painter.DrawLine({8, 220 - 18 * k}, {610, 220 - 18 * k}, PenStyle::Dotted, 1, Colour::Yellow);
    std::string label(1, '+');
    label.append(NumText(k, 2));
    painter.PutText({613, 212 - 18 * k}, label, 3);
    label[0] = '-';
    painter.PutText({616, 212 + 18 * k}, label, 3);
  }

  // One connected line; the canvas clips whatever leaves the client area.
  const std::vector<TrendPoint> line = TrendLine(app_.History(), start, s.DrawCount, s.TestedNumber);
  for (std::size_t i = 1; i < line.size(); ++i)
    painter.DrawLine({line[i - 1].X, line[i - 1].Y}, {line[i].X, line[i].Y}, PenStyle::Solid, 4, Colour::Red);
}

}  // namespace kelvask
