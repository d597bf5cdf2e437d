// The one command table that every window shares. A handler decides by `ViewState`, not by
// the class of the window that received the command, and ignores a command that does not
// apply; no command reports an error. "This window" is the window whose table handles the
// command: a button's own window, or the active window for a menu item.

#include "shell/AnalyzerApp.h"
#include "shell/Window.h"
#include "shell/Navigation.h"

namespace kelvask {
namespace {

bool IsHelpCommand(int id) {
  return (id >= 109 && id <= 118) || id == 1131 || id == 1132 || id == 1151 || id == 1152 || id == 1161 ||
         id == 1162;
}

bool IsGoBackOrForward(int id) { return (id >= 301 && id <= 304) || (id >= 401 && id <= 404); }

// Date-window items greyed while a sub-window is open, in the order they are greyed and enabled.
constexpr int kGoItems[] = {301, 401, 302, 402, 303, 403, 304, 404};

}  // namespace

void TWindow::Command(int id) {
  if (OwnCommand(id)) return;
  SharedCommand(id);
}

void TWindow::SharedCommand(int id) {
  SelectionState& s = app_.State;
  if (id == 12 || IsHelpCommand(id)) {
    app_.host().ShowHelpBox(*this, id);
  } else if (id >= 101 && id <= 106) {
    s.DrawsToTest = id - 100;
    if (s.ViewState == 9) app_.ActiveWindow().RunInternal(RedrawSkipTable);
    else RepaintClient();
  } else if (IsGoBackOrForward(id) || (id >= 1021 && id <= 1026)) {
    Navigate(id);
  } else if (id >= 601 && id <= 635) {
    ChangeTestedNumber(id - 600);
  } else if (id >= 717 && id <= 721) {
    s.DrawsToTest = id - 716;
    RepaintClient();
  } else if (id >= 1000 && id <= 1009) {
    if (s.ViewState == 0) OpenAnalysisWindow(id);
  } else if (id == 1010) {
    if (s.ViewState == 0) app_.Close(*this);
  } else if (id == 1013) {
    ExitToMain();
  } else if (id == 1015) {
    ChangeTestedNumber(s.TestedNumber < 2 ? 35 : s.TestedNumber - 1);
  } else if (id == 1016) {
    ChangeTestedNumber(s.TestedNumber > 34 ? 1 : s.TestedNumber + 1);
  } else if (id == 1017) {
    ExitToDateWindow();
  } else if (id == 1019) {
    RepaintClient();
    app_.NewRandomSet();
  } else if (id == 1020) {
    OpenSubWindow();
  } else if (id >= RedrawCalendar && id <= RedrawEntrySlots) {
    app_.ActiveWindow().RunInternal(id);
  }
}

void TWindow::ChangeTestedNumber(int number) {
  app_.State.TestedNumber = number;
  if (app_.State.ViewState == 9) app_.ActiveWindow().RunInternal(RedrawSkipTable);
  else RepaintClient();
}

void TWindow::Navigate(int id) {
  const int state = app_.State.ViewState;
  if (state >= 11) return;
  if (state != 5 && state != 7 && state != 8) return;  // only the date windows navigate
  NavigateSelection(app_.State, id);
  app_.ActiveWindow().RunInternal(RedrawCalendar);
}

void TWindow::OpenAnalysisWindow(int button) {
  TWindow* main = app_.MainWindow();
  main->SetMenuItemEnabled(12, false);
  for (int item = 109; item <= 118; ++item) main->SetMenuItemEnabled(item, false);
  app_.Open(app_.Factory().Create(button - 999, app_, *main));
}

void TWindow::OpenSubWindow() {
  const int state = app_.State.ViewState;
  if (state >= 11) return;
  int helpItem = 0, subWindow = 0;
  switch (state) {
    case 5: helpItem = 1131; subWindow = 11; break;
    case 7: helpItem = 1151; subWindow = 13; break;
    case 8: helpItem = 1161; subWindow = 12; break;
    default: return;
  }
  SetMenuItemEnabled(helpItem, false);
  if (state != 7)
    for (int item : kGoItems) SetMenuItemEnabled(item, false);
  app_.Open(app_.Factory().Create(subWindow, app_, *this));
}

void TWindow::ExitToMain() {
  if (app_.State.ViewState >= 11 || owner_ == nullptr) return;
  owner_->SetMenuItemEnabled(12, true);
  for (int item = 109; item <= 118; ++item) owner_->SetMenuItemEnabled(item, true);
  app_.State.ViewState = 0;
  app_.Close(*this);  // this window is gone afterwards
}

void TWindow::ExitToDateWindow() {
  if (owner_ == nullptr) return;
  for (int item : kGoItems) owner_->SetMenuItemEnabled(item, true);
  SelectionState& s = app_.State;
  switch (s.ViewState) {
    case 11: s.ViewState = 5; owner_->SetMenuItemEnabled(1131, true); break;
    case 12: s.ViewState = 8; owner_->SetMenuItemEnabled(1161, true); break;
    case 13: s.ViewState = 7; owner_->SetMenuItemEnabled(1151, true); break;
    default: break;
  }
  owner_->ControlReturned();
  app_.Close(*this);  // this window is gone afterwards
}

}  // namespace kelvask
