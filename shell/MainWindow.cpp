#include "shell/MainWindow.h"

#include "shell/AnalyzerApp.h"
#include "shell/Logo.h"

namespace kelvask {

TMainWindow::TMainWindow(TAnalyzerApp& app, TMainWindow* owner, std::string title, std::string menuName)
    : app_(app),
      title_(std::move(title)),
      style_(owner ? FrameStyle::Child : FrameStyle::Main),
      menu_(FindMenu(menuName)),
      owner_(owner) {
  for (int id : MenuCommandIds(menu_)) menuEnabled_[id] = true;
}

TMainWindow::TMainWindow(TAnalyzerApp& app) : TMainWindow(app, nullptr, "Kelvask", "menum") {
  AddButton(1000, "Frequency Analyses", 10, 260, 229, 35);
  AddButton(1001, "Regression Analyses", 30, 295, 229, 35);
  AddButton(1002, "Conjunction Analyses", 50, 330, 229, 35);
  AddButton(1003, "'OVERDUE' Chart", 70, 365, 229, 35);
  AddButton(1004, "Frequency Chart", 90, 400, 229, 35);
  AddButton(1005, "Patterns", 399, 260, 229, 35);
  AddButton(1008, "Skipping Habit Table", 379, 295, 229, 35);
  AddButton(1007, "Archives and Trend Analyses", 359, 330, 229, 35);
  AddButton(1006, "Enter New or Change Old Data", 339, 365, 229, 35);
  AddButton(1009, "Random Generator", 319, 400, 229, 35);
  AddButton(1010, "Exit Program", 259, 260, 120, 70);
  app_.State.ViewState = 0;
  // `Recent` was derived when the history was loaded; the store keeps it current.
  app_.NewRandomSet();
  app_.State.TestedNumber = 1;
}

void TMainWindow::AddButton(int id, std::string caption, int x, int y, int width, int height) {
  buttons_.push_back(ButtonSpec{id, std::move(caption), x, y, width, height});
}

bool TMainWindow::HasMenuItem(int id) const { return menuEnabled_.contains(id); }

bool TMainWindow::MenuItemEnabled(int id) const {
  auto it = menuEnabled_.find(id);
  return it != menuEnabled_.end() && it->second;
}

void TMainWindow::SetMenuItemEnabled(int id, bool enabled) {
  auto it = menuEnabled_.find(id);
  if (it == menuEnabled_.end()) return;
  it->second = enabled;
  app_.host().MenuItemChanged(*this, id, enabled);
}

void TMainWindow::LeftButtonDown(int, int) {}

void TMainWindow::PaintPass(PassKind kind, bool erase) {
  // A full paint covers the repaint rectangle too, so a waiting request merges into it.
  repaintPending_ = false;
  canvas_.BeginPass(kind, erase);
  Paint(canvas_);
  app_.host().Present(*this);
}

void TMainWindow::RepaintClient() {
  if (repaintPending_) return;
  repaintPending_ = true;
  app_.host().RepaintRequested();
}

void TMainWindow::RunInternal(int command) {
  canvas_.BeginPass(PassKind::Immediate, false);
  switch (command) {
    case RedrawCalendar: DrawCalendarMonth(canvas_); break;
    case RedrawPatternField: DrawPatternField(canvas_); break;
    case RedrawSkipTable: DrawSkipTable(canvas_); break;
    case RedrawEntrySlots: UpdateEntrySlots(canvas_); break;
    default: return;
  }
  app_.host().Present(*this);
}

// The main window's logo panel; the class background has already made the ground LightGray.
void TMainWindow::Paint(Canvas& canvas) {
  canvas.RoundRect(224, 30, 416, 211, 20, 20, Colour::Green);
  canvas.DrawBitmap(237, 42, LogoBitmap());
}

}  // namespace kelvask
