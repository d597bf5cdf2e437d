#include "shell/MainWindow.h"

#include <algorithm>

#include "shell/AnalyzerApp.h"
#include "shell/Logo.h"

namespace kelvask {

namespace {

// Creation order is the Tab order: the left column from the top, then the right column.
std::vector<const WindowRow*> ButtonsInTabOrder(const WindowTable& table) {
  std::vector<const WindowRow*> rows;
  for (const WindowRow& row : table.Rows())
    if (row.Make && row.OpenedFrom == View::Main && !row.Button.Caption.empty()) rows.push_back(&row);
  auto inRightColumn = [](const MainButton& b) { return b.X + b.Width / 2 >= Canvas::Width / 2; };
  std::stable_sort(rows.begin(), rows.end(), [&](const WindowRow* a, const WindowRow* b) {
    if (inRightColumn(a->Button) != inRightColumn(b->Button)) return !inRightColumn(a->Button);
    return a->Button.Y < b->Button.Y;
  });
  return rows;
}

}  // namespace

TMainWindow::TMainWindow(TAnalyzerApp& app) : TWindow(app, nullptr, app.Catalog().Row(View::Main)) {
  for (const WindowRow* row : ButtonsInTabOrder(app_.Catalog())) {
    const MainButton& b = row->Button;
    AddButton(row->OpenedBy, std::string(b.Caption), b.X, b.Y, b.Width, b.Height);
  }
  AddButton(CommandId::ExitProgram, "Exit Program", 259, 260, 120, 70);
  // `Recent` was derived when the history was loaded; the store keeps it current.
  app_.NewRandomSet();
  app_.State.TestedNumber = 1;
}

// The main window's logo panel; the class background has already made the ground LightGray.
void TMainWindow::Paint(Painter& painter) {
  painter.RoundRect({224, 30, 416, 211}, 20, 20, Colour::Green);
  painter.DrawBitmap({237, 42}, LogoBitmap());
}

}  // namespace kelvask
