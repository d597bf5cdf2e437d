#include "analyses/PatternsWindow.h"

#include <array>
#include <span>

#include "analyses/ChanceOverlay.h"
#include "history/TextPadding.h"
#include "shell/AnalyzerApp.h"

namespace kelvask {
namespace {

constexpr std::size_t kMarksPerColumn = DrawRecord{}.Numbers.size();  // one per number drawn

// The x of each column, oldest draw first.
constexpr std::array<int, kRingSize> kColumnXs = [] {
  std::array<int, kRingSize> xs{};
  for (int row = 1; row <= kRingSize; ++row) xs[static_cast<std::size_t>(row - 1)] = PatternColumnX(row);
  return xs;
}();

}  // namespace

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
  painter.DrawUprights(kColumnXs, 357, 363, 1, Colour::Maroon);  // a tick under every column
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
  // Every mark is redrawn in its colour, so a change of number needs no erasing. The marks go
  // to the painter in one call, column by column as they are drawn.
  const DrawHistory& history = app_.History();
  std::array<Painter::InkedBox, kRingSize * kMarksPerColumn> marks;
  std::size_t count = 0;
  for (int row = 1; row <= kRingSize; ++row) {
    const int x = PatternColumnX(row);
    for (int number : history.Recent(row).Numbers) {
      const Colour colour = number == s.TestedNumber ? Colour::Yellow : Colour::Purple;
      marks[count++] = {{x, PatternMarkTop(number), x + 1, PatternMarkTop(number) + 6}, colour};
    }
  }
  painter.FillBoxes(std::span<const Painter::InkedBox>(marks.data(), count), 1);
  if (s.ShowChance) DrawPatternsChance(painter, history, s.TestedNumber);
}

}  // namespace kelvask
