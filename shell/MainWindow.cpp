#include "shell/MainWindow.h"

#include "shell/AnalyzerApp.h"
#include "shell/Logo.h"

namespace kelvask {

TMainWindow::TMainWindow(TAnalyzerApp& app) : TWindow(app, nullptr, "Kelvask", "menum") {
  AddButton(CommandId::OpenFrequency, "Frequency Analyses", 10, 260, 229, 35);
  AddButton(CommandId::OpenRegression, "Regression Analyses", 30, 295, 229, 35);
  AddButton(CommandId::OpenConjunction, "Conjunction Analyses", 50, 330, 229, 35);
  AddButton(CommandId::OpenOverdue, "'OVERDUE' Chart", 70, 365, 229, 35);
  AddButton(CommandId::OpenChartDate, "Frequency Chart", 90, 400, 229, 35);
  AddButton(CommandId::OpenPatterns, "Patterns", 399, 260, 229, 35);
  AddButton(CommandId::OpenSkipping, "Skipping Habit Table", 379, 295, 229, 35);
  AddButton(CommandId::OpenTrendDate, "Archives and Trend Analyses", 359, 330, 229, 35);
  AddButton(CommandId::OpenEntryDate, "Enter New or Change Old Data", 339, 365, 229, 35);
  AddButton(CommandId::OpenRandom, "Random Generator", 319, 400, 229, 35);
  AddButton(CommandId::ExitProgram, "Exit Program", 259, 260, 120, 70);
  app_.State.ViewState = View::Main;
  // `Recent` was derived when the history was loaded; the store keeps it current.
  app_.NewRandomSet();
  app_.State.TestedNumber = 1;
}

// The main window's logo panel; the class background has already made the ground LightGray.
void TMainWindow::Paint(Canvas& canvas) {
  canvas.RoundRect(224, 30, 416, 211, 20, 20, Colour::Green);
  canvas.DrawBitmap(237, 42, LogoBitmap());
}

}  // namespace kelvask
