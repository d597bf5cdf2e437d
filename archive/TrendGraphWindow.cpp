#include "archive/TrendGraphWindow.h"

#include "archive/TrendFigures.h"
#include "history/Calendar.h"
#include "shell/AnalyzerApp.h"
#include "shell/NumText.h"

namespace kelvask {

TTrendGraphWindow::TTrendGraphWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row)
    : TWindow(app, &owner, row) {
  AddButton(CommandId::NumberDown, "Number DN", 7, 395, 208, 40);
  AddButton(CommandId::NumberUp, "Number UP", 215, 395, 208, 40);
  AddButton(CommandId::ExitToDateWindow, "Exit", 423, 395, 209, 40);
}

void TTrendGraphWindow::Paint(Canvas& canvas) {
  const SelectionState& s = app_.State;
  const int start = s.SelectedDraw;
  canvas.FillBox({1, 1, 637, 439}, 3, Colour::Red);

  canvas.SetTextColour(Colour::Navy);
  canvas.PutText({500, 5}, "Tested Number:");
  canvas.PutText({94, 5}, "From:");
  canvas.PutText({111, 20}, "To:");

  canvas.SetTextColour(Colour::Purple);
  const std::string span = TrendSpanText(start, s.DrawCount);
  canvas.PutText({10, 5}, span);
  const std::string from = DateText(start);
  canvas.PutText({140, 5}, from);
  // The end date has two blanks after the weekday; the start date keeps one.
  const std::string to = FormatDate(DateOfDraw(TrendEndDraw(start, s.DrawCount)), "  ");
  canvas.PutText({140, 20}, to);

  canvas.SetTextColour(Colour::Blue);
  canvas.PutText({610, 5}, NumText(s.TestedNumber, 2), 2);
  canvas.DrawLine({10, 220}, {610, 220}, PenStyle::Solid, 1, Colour::Blue);
  canvas.PutText({624, 212}, "0");
  for (int k = 1; k <= 9; ++k) {
    canvas.DrawLine({8, 220 + 18 * k}, {610, 220 + 18 * k}, PenStyle::Dotted, 1, Colour::Yellow);
    canvas.DrawLine({8, 220 - 18 * k}, {610, 220 - 18 * k}, PenStyle::Dotted, 1, Colour::Yellow);
    std::string label(1, '+');
    label.append(NumText(k, 2));
    canvas.PutText({613, 212 - 18 * k}, label, 3);
    label[0] = '-';
    canvas.PutText({616, 212 + 18 * k}, label, 3);
  }

  // One connected line; the canvas clips whatever leaves the client area.
  const std::vector<TrendPoint> line = TrendLine(app_.History(), start, s.DrawCount, s.TestedNumber);
  for (std::size_t i = 1; i < line.size(); ++i)
    canvas.DrawLine({line[i - 1].X, line[i - 1].Y}, {line[i].X, line[i].Y}, PenStyle::Solid, 4, Colour::Red);
}

}  // namespace kelvask
