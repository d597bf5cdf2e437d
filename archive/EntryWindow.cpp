#include "archive/EntryWindow.h"

#include "shell/AnalyzerApp.h"

namespace kelvask {

TEntryWindow::TEntryWindow(TAnalyzerApp& app, TMainWindow& owner, std::string title)
    : TMainWindow(app, &owner, std::move(title), "menu_3") {
  app_.State.ViewState = 13;
  AddButton(1000, "Save New Data and Exit", 353, 140, 279, 80);
  AddButton(1017, "Exit without Saving", 353, 356, 279, 80);
}

// FIXME: the view is not drawn yet; the window shows its LightGray ground.
void TEntryWindow::Paint(Canvas&) {}

}  // namespace kelvask
