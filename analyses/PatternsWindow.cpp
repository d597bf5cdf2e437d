#include "analyses/PatternsWindow.h"

#include "analyses/ChanceOverlay.h"
#include "history/TextPadding.h"
#include "shell/AnalyzerApp.h"

namespace kelvask {

TPatternsWindow::TPatternsWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row)
    : TWindow(app, &owner, row) {
  app_.State.DrawsToTest = 1;
  AddButton(CommandId::Exit, "Exit", 7, 395, 625, 40);
}

void TPatternsWindow::LeftButtonDown(int, int y) {
  if (PatternNumberAt(y) == 0) return;  // outside the field: nothing changes, now or later
  patternClickY_ = y;
  app_.MainWindow()->Command(CommandId::RedrawPatternField);  // routed to the active window
}

void TPatternsWindow::Paint(Painter& painter) {
  painter.DrawFrame(Rect{1, 1, 637, 439}, 3, Colour::Violet);
  for (int row = 1; row <= kRingSize; ++row)
    painter.DrawLine({PatternColumnX(row), 357}, {PatternColumnX(row), 363}, PenStyle::Solid, 1, Colour::Maroon);
  painter.SetTextColour(Colour::Navy);
  painter.PutText({7, 370}, "<-208 Draws Back");
  painter.PutText({569, 370}, "Present->");
  painter.SetTextColour(Colour::Blue);
  painter.PutText({260, 370}, "Past 208 Draws");
  painter.SetTextColour(Colour::Maroon);
  painter.PutText({480, 10}, "Indicated Number:");
  painter.RunImmediate([this](Painter& c) { DrawPatternField(c); });
}

void TPatternsWindow::ApplyClick() {
  if (patternClickY_ < kPatternClickTop) return;
  app_.State.TestedNumber = PatternNumberAt(patternClickY_);
  patternClickY_ = kNoPatternClick;
}

void TPatternsWindow::BeforeImmediate(CommandId operation) {
  if (operation == CommandId::RedrawPatternField) ApplyClick();
}

void TPatternsWindow::DrawPatternField(Painter& painter) {
  const SelectionState& s = app_.State;
  painter.SetTextColour(Colour::Yellow);
  painter.PutText({604, 10}, NumText(s.TestedNumber, 2) + " ", 3);
  // Every mark is redrawn in its colour, so a change of number needs no erasing.
  const DrawHistory& history = app_.History();
  for (int row = 1; row <= kRingSize; ++row) {
    const int x = PatternColumnX(row);
    for (int number : history.Recent(row).Numbers) {
      const Colour colour = number == s.TestedNumber ? Colour::Yellow : Colour::Purple;
      painter.FillBox({x, PatternMarkTop(number), x + 1, PatternMarkTop(number) + 6}, 1, colour);
    }
  }
  if (s.ShowChance) DrawPatternsChance(painter, history, s.TestedNumber);
}

}  // namespace kelvask
