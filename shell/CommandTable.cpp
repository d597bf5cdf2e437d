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

}  // namespace

void TWindow::Command(CommandId id) {
  OwnStateChanged();  // a command may change what the window keeps of its own
  if (OwnCommand(id)) return;
  SharedCommand(id);
}

void TWindow::SharedCommand(CommandId id) {
  SelectionState& s = app_.State;
  if (OpensHelpBox(id)) {
    app_.Host().ShowHelpBox(*this, id);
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
  } else if (id == CommandId::ImportResults) {
    if (s.ViewState == View::Main) ImportChosenFile();
  } else if (id == CommandId::ExportResults) {
    if (s.ViewState == View::Main) ExportToChosenFile();
  } else if (const WindowRow* opened = app_.Catalog().OpenedBy(View::Main, id)) {
    if (s.ViewState == View::Main) OpenAnalysisWindow(*opened);
  } else if (id == CommandId::ShowFairMachine) {
    if (s.ViewState == View::Main) ToggleFairMachine();
  } else if (id == CommandId::UndoChange) {
    if (s.ViewState == View::Main) app_.UndoNewestChange();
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
  } else if (id == CommandId::ShowChance) {
    ToggleChance();
  }
}

// One check for every window. The active window paints afresh over an erased client, so a
// reference switched off leaves nothing behind, also where a view's paint draws no background.
void TWindow::ToggleChance() {
  app_.State.ShowChance = !app_.State.ShowChance;
  for (const auto& window : app_.Windows()) {
    if (window->HasMenuItem(CommandId::ShowChance))
      app_.Host().MenuItemChecked(*window, CommandId::ShowChance, app_.State.ShowChance);
  }
  app_.ActiveWindow().PaintPass(PassKind::Paint, true);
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

// The File items, About, every window's item of the main Help popup and the Chance popup's
// items, greyed while another window is open.
void TWindow::EnableMainMenu(TWindow& main, bool enabled) {
  main.SetMenuItemEnabled(CommandId::ImportResults, enabled);
  main.SetMenuItemEnabled(CommandId::ExportResults, enabled);
  main.SetMenuItemEnabled(CommandId::About, enabled);
  for (const WindowRow& row : app_.Catalog().Rows()) {
    if (row.MainHelp != CommandId::None) main.SetMenuItemEnabled(row.MainHelp, enabled);
  }
  // The Chance popup's items.
  for (CommandId item : {CommandId::OpenFairnessReport, CommandId::OpenWalkForward, CommandId::ShowFairMachine})
    main.SetMenuItemEnabled(item, enabled);
  app_.RefreshEditMenu(enabled);
}

// Only from the main window, so no other window's title or figures go stale.
void TWindow::ToggleFairMachine() {
  TWindow& main = *app_.MainWindow();
  app_.ShowFairMachine(!app_.ShowingFairMachine());
  app_.Host().MenuItemChecked(main, CommandId::ShowFairMachine, app_.ShowingFairMachine());
  main.title_ = main.TitleFor(main.rowTitle_);
  app_.Host().TitleChanged(main);
}

// A window opens on the history as it is stored now, also after another program changed it.
void TWindow::OpenAnalysisWindow(const WindowRow& row) {
  (void)app_.TakeInStoredChanges();
  TWindow* main = app_.MainWindow();
  EnableMainMenu(*main, false);
  app_.Open(row.Make(app_, *main, row));
}

void TWindow::OpenSubWindow() {
  const View view = app_.State.ViewState;
  const WindowRow* sub = app_.Catalog().OpenedBy(view, CommandId::OpenSubWindow);
  if (sub == nullptr) return;  // only a date window opens a sub-window, and only while it is active
  (void)app_.TakeInStoredChanges();
  SetMenuItemEnabled(app_.Catalog().Row(view).OwnHelp, false);
  for (CommandId item : kGoItems) SetMenuItemEnabled(item, false);  // absent from the entry-date menu
  app_.Open(sub->Make(app_, *this, *sub));
}

void TWindow::ExitToMain() {
  if (app_.Catalog().IsSubWindow(app_.State.ViewState) || owner_ == nullptr) return;
  EnableMainMenu(*owner_, true);
  app_.State.ViewState = View::Main;
  app_.Close(*this);  // this window is gone afterwards
}

void TWindow::ExitToDateWindow() {
  if (owner_ == nullptr) return;
  for (CommandId item : kGoItems) owner_->SetMenuItemEnabled(item, true);
  SelectionState& s = app_.State;
  if (app_.Catalog().IsSubWindow(s.ViewState)) {
    s.ViewState = app_.Catalog().Row(s.ViewState).OpenedFrom;
    owner_->SetMenuItemEnabled(app_.Catalog().Row(s.ViewState).OwnHelp, true);
  }
  owner_->OwnStateChanged();
  owner_->ControlReturned();
  app_.Close(*this);  // this window is gone afterwards
}

}  // namespace kelvask
