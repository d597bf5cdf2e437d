// The one command table that every window shares. A handler decides by `ViewState`, not by
// the class of the window that received the command, and ignores a command that does not
// apply; no command reports an error. "This window" is the window whose table handles the
// command: a button's own window, or the active window for a menu item.

#include "resources/HelpDialogs.h"
#include "shell/AnalyzerApp.h"
#include "shell/Navigation.h"
#include "shell/Window.h"

namespace kelvask {
namespace {

// A command with a help box of its own: a Help item of any menu, or About.
bool OpensHelpBox(CommandId id) { return FindDialogForCommand(id) != nullptr; }

bool IsGoBackOrForward(CommandId id) { return ChoiceIn(kGoBackItems, id) || ChoiceIn(kGoForwardItems, id); }

// Date-window items greyed while a sub-window is open, in the order they are greyed and enabled.
constexpr CommandId kGoItems[] = {CommandId::GoBack100,    CommandId::GoForward100, CommandId::GoBack200,
                                  CommandId::GoForward200, CommandId::GoBack500,    CommandId::GoForward500,
                                  CommandId::GoBack1000,   CommandId::GoForward1000};

// The main window's Help items, greyed while another window is open, in the order they are greyed.
constexpr CommandId kMainHelpItems[] = {
    CommandId::FrequencyHelp, CommandId::RegressionHelp, CommandId::ConjunctionHelp, CommandId::OverdueHelp,
    CommandId::FrequencyChartHelp, CommandId::PatternsHelp, CommandId::EntryHelp, CommandId::ArchivesHelp,
    CommandId::SkippingHelp, CommandId::RandomHelp};

// The window a main-window button opens.
std::optional<View> ViewOpenedBy(CommandId button) {
  switch (button) {
    case CommandId::OpenFrequency: return View::Frequency;
    case CommandId::OpenRegression: return View::Regression;
    case CommandId::OpenConjunction: return View::Conjunction;
    case CommandId::OpenOverdue: return View::Overdue;
    case CommandId::OpenChartDate: return View::ChartDate;
    case CommandId::OpenPatterns: return View::Patterns;
    case CommandId::OpenEntryDate: return View::EntryDate;
    case CommandId::OpenTrendDate: return View::TrendDate;
    case CommandId::OpenSkipping: return View::Skipping;
    case CommandId::OpenRandom: return View::Random;
    default: return std::nullopt;
  }
}

bool IsSubWindow(View view) { return view == View::FreqChart || view == View::TrendGraph || view == View::Entry; }

}  // namespace

void TWindow::Command(CommandId id) {
  if (OwnCommand(id)) return;
  SharedCommand(id);
}

void TWindow::SharedCommand(CommandId id) {
  SelectionState& s = app_.State;
  if (OpensHelpBox(id)) {
    app_.host().ShowHelpBox(*this, id);
  } else if (auto draws = ChoiceIn(kDrawsToTestItems, id)) {
    s.DrawsToTest = *draws;
    if (s.ViewState == View::Skipping) app_.ActiveWindow().RunInternal(CommandId::RedrawSkipTable);
    else RepaintClient();
  } else if (IsGoBackOrForward(id) || IsDrawMove(id)) {
    Navigate(id);
  } else if (auto number = TestedNumberOf(id)) {
    ChangeTestedNumber(*number);
  } else if (auto window = ChoiceIn(kWindowButtons, id)) {
    s.DrawsToTest = *window;
    RepaintClient();
  } else if (ViewOpenedBy(id)) {
    if (s.ViewState == View::Main) OpenAnalysisWindow(id);
  } else if (id == CommandId::ExitProgram) {
    if (s.ViewState == View::Main) app_.Close(*this);
  } else if (id == CommandId::Exit) {
    ExitToMain();
  } else if (id == CommandId::NumberDown) {
    ChangeTestedNumber(s.TestedNumber < 2 ? 35 : s.TestedNumber - 1);
  } else if (id == CommandId::NumberUp) {
    ChangeTestedNumber(s.TestedNumber > 34 ? 1 : s.TestedNumber + 1);
  } else if (id == CommandId::ExitToDateWindow) {
    ExitToDateWindow();
  } else if (id == CommandId::NewRandomNumbers) {
    RepaintClient();
    app_.NewRandomSet();
  } else if (id == CommandId::OpenSubWindow) {
    OpenSubWindow();
  } else if (IsRedrawCommand(id)) {
    app_.ActiveWindow().RunInternal(id);
  }
}

void TWindow::ChangeTestedNumber(int number) {
  app_.State.TestedNumber = number;
  if (app_.State.ViewState == View::Skipping) app_.ActiveWindow().RunInternal(CommandId::RedrawSkipTable);
  else RepaintClient();
}

void TWindow::Navigate(CommandId id) {
  switch (app_.State.ViewState) {
    case View::ChartDate:
    case View::EntryDate:
    case View::TrendDate:  // only the date windows navigate
      NavigateSelection(app_.State, id);
      app_.ActiveWindow().RunInternal(CommandId::RedrawCalendar);
      return;
    default: return;
  }
}

void TWindow::OpenAnalysisWindow(CommandId button) {
  TWindow* main = app_.MainWindow();
  main->SetMenuItemEnabled(CommandId::About, false);
  for (CommandId item : kMainHelpItems) main->SetMenuItemEnabled(item, false);
  app_.Open(app_.Factory().Create(*ViewOpenedBy(button), app_, *main));
}

void TWindow::OpenSubWindow() {
  CommandId helpItem = CommandId::None;
  View subWindow = View::Main;
  switch (app_.State.ViewState) {
    case View::ChartDate: helpItem = CommandId::ChartDateHelp; subWindow = View::FreqChart; break;
    case View::EntryDate: helpItem = CommandId::EntryDateHelp; subWindow = View::Entry; break;
    case View::TrendDate: helpItem = CommandId::TrendDateHelp; subWindow = View::TrendGraph; break;
    default: return;
  }
  SetMenuItemEnabled(helpItem, false);
  for (CommandId item : kGoItems) SetMenuItemEnabled(item, false);  // absent from the entry-date menu
  app_.Open(app_.Factory().Create(subWindow, app_, *this));
}

void TWindow::ExitToMain() {
  if (IsSubWindow(app_.State.ViewState) || owner_ == nullptr) return;
  owner_->SetMenuItemEnabled(CommandId::About, true);
  for (CommandId item : kMainHelpItems) owner_->SetMenuItemEnabled(item, true);
  app_.State.ViewState = View::Main;
  app_.Close(*this);  // this window is gone afterwards
}

void TWindow::ExitToDateWindow() {
  if (owner_ == nullptr) return;
  for (CommandId item : kGoItems) owner_->SetMenuItemEnabled(item, true);
  SelectionState& s = app_.State;
  switch (s.ViewState) {
    case View::FreqChart: s.ViewState = View::ChartDate; owner_->SetMenuItemEnabled(CommandId::ChartDateHelp, true); break;
    case View::TrendGraph: s.ViewState = View::TrendDate; owner_->SetMenuItemEnabled(CommandId::TrendDateHelp, true); break;
    case View::Entry: s.ViewState = View::EntryDate; owner_->SetMenuItemEnabled(CommandId::EntryDateHelp, true); break;
    default: break;
  }
  owner_->ControlReturned();
  app_.Close(*this);  // this window is gone afterwards
}

}  // namespace kelvask
