#include "archive/EntryWindow.h"

#include "history/Calendar.h"
#include "history/TextPadding.h"
#include "shell/AnalyzerApp.h"
#include "shell/MessageText.h"

namespace kelvask {

namespace {
constexpr int kNoClickX = 1000;
}

TEntryWindow::TEntryWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row)
    : TWindow(app, &owner, row) {
  slots_ = app_.History().Recent(app_.State.EntryRow).Numbers;
  AddButton(CommandId::SaveNewData, "Save New Data and Exit", 353, 140, 279, 80);
  AddButton(CommandId::ExitToDateWindow, "Exit without Saving", 353, 356, 279, 80);
}

void TEntryWindow::LeftButtonDown(int x, int y) {
  clickX_ = x;
  clickY_ = y;
  if (EntryClickInGrid(x, y)) Command(CommandId::RedrawEntrySlots);
}

// A full paint drops a grid click that has not been applied yet.
void TEntryWindow::BeforePaint() {
  clickX_ = kNoClickX;
  deselected_.reset();
}

// A grid click toggles its number in the slots.
void TEntryWindow::BeforeImmediate(CommandId operation) {
  if (operation != CommandId::RedrawEntrySlots) return;
  deselected_.reset();
  if (auto n = EntryGridNumber(clickX_, clickY_)) {
    if (HoldsNumber(slots_, *n)) deselected_ = *n;
    ToggleEntryNumber(slots_, *n);
    clickX_ = kNoClickX;  // the click is consumed
  }
}

void TEntryWindow::Paint(Painter& painter) {
  painter.DrawFrame(Rect{1, 1, 637, 439}, 3, Colour::Red);
  painter.SetTextColour(Colour::Navy);
  painter.FillBox({355, 244, 630, 332}, 5, Colour::Red);
  painter.PutText({373, 260}, "Use  Left Mouse Button  to  Select  or");
  painter.PutText({373, 280}, "Deselect  Numbers.    Unwanted  Old");
  painter.PutText({373, 300}, "Numbers Should be First Deselected.");
  painter.PutText({41, 7}, "Enter New Data for:");
  painter.SetTextColour(Colour::Yellow);
  const std::string date = DateText(app_.State.SelectedDraw);
  painter.PutText({80, 33}, date);
  for (int i = 1; i <= 5; ++i) painter.FillBox({52 * i, 67, 52 * i + 38, 103}, 3, Colour::Red);
  painter.SetTextColour(Colour::Navy);
  for (int r = 0; r <= 6; ++r) {
    for (int c = 0; c <= 4; ++c) {
      const int n = 7 * c + r + 1;
      const EntryBox cell = EntryCellFrame(n);
      painter.DrawFrame(Point{cell.Left, cell.Top}, Point{cell.Right, cell.Bottom}, 3, Colour::Navy);
      painter.PutText({EntryLabelX(n), EntryLabelY(n)}, NumText(n, 2), 2);
    }
  }
  painter.RunImmediate([this](Painter& surface) { UpdateEntrySlots(surface); });
}

void TEntryWindow::UpdateEntrySlots(Painter& painter) {
  if (deselected_) {  // its red frame is drawn over in the ground colour
    const EntryBox frame = EntrySelectionFrame(*deselected_);
    painter.DrawFrame(Point{frame.Left, frame.Top}, Point{frame.Right, frame.Bottom}, 4, Colour::LightGray);
  }

  painter.SetTextColour(Colour::Blue);
  for (int i = 1; i <= 5; ++i) painter.PutText({52 * i + 6, 77}, EntrySlotText(slots_[static_cast<std::size_t>(i - 1)]), 4);
  for (auto value : slots_) {
    if (value == 0) continue;
    const EntryBox frame = EntrySelectionFrame(value);
    painter.DrawFrame(Point{frame.Left, frame.Top}, Point{frame.Right, frame.Bottom}, 4, Colour::Red);
  }

  if (EntryComplete(slots_)) {
    painter.SetTextColour(Colour::Blue);
    painter.PutText({54, 114}, kEntryValidText, 37);
  } else {
    painter.SetTextColour(Colour::Red);
    painter.PutText({57, 114}, kEntryInvalidText, 34);
  }
}

bool TEntryWindow::OwnCommand(CommandId id) {
  if (id != CommandId::SaveNewData) return false;
  Save();
  return true;
}

// The draw is stored (on disk first, when the history is kept there) before the window
// closes; a refused commit leaves the window open with the slots as they were entered.
void TEntryWindow::Save() {
  if (!EntryComplete(slots_)) return;
  // Another program may have changed the stored history while the window was open: the
  // draws are read again and the user sees them before anything is saved over them.
  const int chosen = app_.State.SelectedDraw;
  if (const auto reload = app_.TakeInStoredChanges(); reload.Reloaded || !reload.Problem.empty()) {
    std::string text = "The numbers for " + DateText(chosen) + " were not saved.\n\n";
    if (!reload.Reloaded) text += AsSentence(reload.Problem);
    else if (app_.State.SelectedDraw == chosen)
      text += "Another program changed the draw history while this window was open; Kelvask has read it again.";
    else
      text += "Another program changed the draw history while this window was open; Kelvask has read it again, "
              "and that draw can no longer be entered here. The window now stands at " +
              DateText(app_.State.SelectedDraw) + ".";
    app_.Host().ShowMessage(*this, "Data Not Saved", text + "\n\nThe numbers you entered are still in the window.");
    RepaintClient();
    return;
  }
  const int row = app_.State.EntryRow;
  const CommitResult result = app_.Store().CommitDraw(row, EntryRecord(slots_));
  if (!result.Stored) {
    const std::string text = "The numbers for " + DateText(app_.State.SelectedDraw) + " were not saved.\n\n" +
                             AsSentence(result.Reason) + "\n\nThe numbers you entered are still in the window.";
    app_.Host().ShowMessage(*this, "Data Not Saved", text);
    return;
  }
  Command(CommandId::ExitToDateWindow);  // leave exactly as "Exit without Saving" does
}

}  // namespace kelvask
