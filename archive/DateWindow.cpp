#include "archive/DateWindow.h"

#include "archive/CalendarFigures.h"
#include "history/Calendar.h"
#include "shell/AnalyzerApp.h"

namespace kelvask {

TDateWindow::TDateWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row, DatePrompt prompt)
    : TWindow(app, &owner, row), prompt_(std::move(prompt)) {}

void TDateWindow::AddViewAndNavigationButtons(std::string viewCaption, bool firstDrawButton) {
  AddButton(CommandId::OpenSubWindow, std::move(viewCaption), 318, 310, 310, 60);
  AddButton(CommandId::Exit, "Exit", 318, 370, 310, 60);
  AddButton(CommandId::OneDrawBack, "1 Draw Back", 10, 310, 150, 40);
  AddButton(CommandId::EightDrawsBack, "8 Draws Back", 10, 350, 150, 40);
  if (firstDrawButton) AddButton(CommandId::FirstEnteredDraw, "First Entered Draw", 10, 390, 150, 40);
  AddButton(CommandId::OneDrawAhead, "1 Draw Ahead", 160, 310, 150, 40);
  AddButton(CommandId::EightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40);
  // Without "First Entered Draw" the last draw's button takes the whole row.
  if (firstDrawButton) AddButton(CommandId::LastEnteredDraw, "Last Entered Draw", 160, 390, 150, 40);
  else AddButton(CommandId::LastEnteredDraw, "Last Entered Draw", 10, 390, 300, 40);
}

void TDateWindow::Paint(Painter& painter) {
  DrawCalendarFrame(painter);
  // Over a fresh frame: every part of the month.
  painter.RunImmediate([this](Painter& surface) { DrawMonth(surface, false); });
}

void TDateWindow::DrawCalendarFrame(Painter& painter) const {
  painter.DrawFrame(Rect{1, 1, 637, 439}, 3, Colour::Red);
  painter.DrawFrame(Rect{5, 5, 314, 435}, 3, Colour::Magenta);
  painter.DrawFrame(Rect{313, 5, 633, 435}, 3, Colour::Magenta);
  painter.SetTextColour(Colour::Navy);
  painter.PutText({340, 60}, "Connecticut 'Cash 5' Numbers Drawn on:");
  painter.PutText({prompt_.X, prompt_.Y}, prompt_.Text);

  // The grid: a heading band 14..50, a weekday band 50..86 and six week rows of 36 pixels,
  // seven columns of 40 pixels from x = 20; the five number boxes are laid out alongside.
  for (int k = -1; k <= 7; ++k) {
    if (k >= 0) {
      const int x = 40 * k + 20;
      const bool outer = k == 0 || k == 7;
      painter.DrawLine({x, outer ? 14 : 50}, {x, outer ? 301 : 300}, PenStyle::Solid, 2, Colour::Blue);
    }
    if (k >= 1 && k <= 5) painter.DrawFrame(Point{55 * k + 290, 158}, Point{55 * k + 325, 194}, 3, Colour::Magenta);
    painter.DrawLine({21, 36 * k + 50}, {300, 36 * k + 50}, PenStyle::Solid, 2, Colour::Blue);
  }

  painter.SetTextColour(Colour::Yellow);
  for (int k = 0; k <= 6; ++k) painter.PutText({40 * k + 27, 60}, DayNames[static_cast<std::size_t>(k)].substr(0, 3), 3);
}

void TDateWindow::DrawCalendarMonth(Painter& painter) { DrawMonth(painter, true); }

void TDateWindow::DrawMonth(Painter& painter, bool overMonthShown) {
  const int draw = app_.State.SelectedDraw;
  const DrawRecord shown = ShownNumbers();
  const std::tuple<int, DrawRecord> key{draw, shown};
  const CalendarMonthFigures& month = month_.For(key, [&] { return CalendarMonth(draw, shown); });
  const CalendarMonthFigures* onCanvas = overMonthShown ? MonthOnCanvas() : nullptr;
  if (onCanvas && app_.CheckKeptPictures) {
    // The parts left out must be what drawing them would leave: the whole month, drawn on a
    // copy, shows the same pixels.
    Canvas whole = Surface();
    whole.Draw().RunImmediate([&](Painter& copy) { DrawMonthParts(copy, month, nullptr); });
    DrawMonthParts(painter, month, onCanvas);
    if (whole.Pixels() != Surface().Pixels()) app_.KeptPictureWrong(*this);
  } else {
    DrawMonthParts(painter, month, onCanvas);
  }
  if (monthDrawnKey_ != key) {  // the same draw and numbers make the same month
    monthDrawn_ = month;
    monthDrawnKey_ = key;
  }
  drawingsWithMonth_ = Surface().Drawings();
  monthKept_ = true;
}

const CalendarMonthFigures* TDateWindow::MonthOnCanvas() const {
  // The pass drawing now began one drawing after the one that drew the month.
  if (!monthKept_ || Surface().Tracing() || Surface().Drawings() != drawingsWithMonth_ + 1) return nullptr;
  return &monthDrawn_;
}

void TDateWindow::DrawMonthParts(Painter& painter, const CalendarMonthFigures& month, const CalendarMonthFigures* shown) {
  painter.SetTextColour(Colour::Yellow);
  if (!shown || shown->DateLine != month.DateLine) painter.PutText({320, 96}, month.DateLine);
  painter.SetTextColour(Colour::Black);
  if (!shown || shown->Heading != month.Heading) painter.PutText({82, 24}, month.Heading);

  for (int row = 1; row <= 6; ++row) {
    for (int column = 1; column <= 7; ++column) {
      const auto index = static_cast<std::size_t>(CalendarCellIndex(row, column));
      const CalendarCell& cell = month.Cells[index];
      if (shown && shown->Cells[index] == cell) continue;
      const CalendarCellGeometry at = CalendarCellAt(row, column);
      // A LightGray frame erases the mark of a day selected before.
      painter.DrawFrame(Point{at.Left, at.Top}, Point{at.Right, at.Bottom}, 3, cell.Selected ? Colour::Red : Colour::LightGray);
      painter.PutText({at.TextX, at.TextY}, cell.Text);
    }
  }

  painter.SetTextColour(Colour::Blue);
  for (int i = 1; i <= 5; ++i) {
    const auto at = static_cast<std::size_t>(i - 1);
    if (!shown || shown->Numbers[at] != month.Numbers[at]) painter.PutText({55 * i + 296, 168}, month.Numbers[at], 4);
  }
}

DrawRecord TDateWindow::ShownNumbers() const {
  const int draw = app_.State.SelectedDraw;
  if (draw < 0 || draw >= app_.History().TotalDraws()) return {};
  return app_.History().Archive(draw);
}

}  // namespace kelvask
