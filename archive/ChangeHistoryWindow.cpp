#include "archive/ChangeHistoryWindow.h"

#include "shell/AnalyzerApp.h"
#include "shell/Font.h"

namespace kelvask {
namespace {

constexpr int kHeadingY = 10;
constexpr int kColumnsY = 38;
constexpr int kFirstRowY = 62;
constexpr int kRowHeight = 20;

void PutLine(Canvas& canvas, int x, int y, const std::string& text) {
  canvas.PutText(x, y, text, static_cast<int>(text.size()));
}

}  // namespace

TChangeHistoryWindow::TChangeHistoryWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row)
    : TWindow(app, &owner, row) {
  AddButton(CommandId::Exit, "Exit", 417, 386, 215, 50);
}

void TChangeHistoryWindow::BeforePaint() {
  rows_.clear();
  size_ = {};
  problem_.clear();
  DrawPersistence* journal = app_.Store().Persistence();
  if (journal == nullptr) return;  // a history kept in memory only has no journal
  std::vector<ChangeEntry> changes;
  problem_ = journal->ReadChanges({1, kListed, 1}, changes);
  if (problem_.empty()) problem_ = journal->ReadJournalSize(size_);
  // Then the message stands alone, as kelvask-tool log gives it: rows read before a damaged
  // entry would be drawn over it, and the size was not read.
  if (problem_.empty()) rows_ = ChangeHistoryRows(changes);
}

void TChangeHistoryWindow::Paint(Canvas& canvas) {
  using C = ChangeHistoryColumns;
  canvas.DrawFrame(1, 1, 636, 438, 3, Colour::Navy);
  canvas.SetTextColour(Colour::Navy);
  PutLine(canvas, 14, kHeadingY, "The Latest Changes to the Draw History, Newest First");
  canvas.SetTextColour(Colour::Maroon);
  PutLine(canvas, C::Number - TextWidth("No."), kColumnsY, "No.");
  PutLine(canvas, C::Time, kColumnsY, "Time (UTC)");
  PutLine(canvas, C::Program, kColumnsY, "Program");
  PutLine(canvas, C::What, kColumnsY, "Change");
  canvas.DrawLine(12, kColumnsY + 18, 628, kColumnsY + 18, PenStyle::Solid, 1, Colour::Maroon);

  int y = kFirstRowY;
  if (!problem_.empty()) {
    canvas.SetTextColour(Colour::Red);
    PutLine(canvas, 14, y, FittedText("The journal cannot be read: " + problem_, C::Right - 14));
  } else if (rows_.empty()) {  // also a history kept in memory only, which has no journal
    canvas.SetTextColour(Colour::Blue);
    PutLine(canvas, 14, y, "No change yet: the history holds the draws it was created with.");
  }
  for (const auto& row : rows_) {
    canvas.SetTextColour(Colour::Blue);
    PutLine(canvas, C::Number - TextWidth(row.Number), y, row.Number);
    canvas.SetTextColour(Colour::Black);
    PutLine(canvas, C::Time, y, row.Time);
    PutLine(canvas, C::Program, y, row.Program);
    canvas.SetTextColour(Colour::Navy);
    PutLine(canvas, C::What, y, row.What);
    y += kRowHeight;
  }

  canvas.SetTextColour(Colour::Green);
  if (rows_.empty()) return;
  const std::string kept = std::to_string(size_.Changes) + (size_.Changes == 1 ? " change" : " changes") +
                           " kept, " + std::to_string((size_.Bytes + 1023) / 1024) + " KiB; every change is kept.";
  PutLine(canvas, 14, 372, kept);
  PutLine(canvas, 14, 392, "Edit > Undo in the main window");
  PutLine(canvas, 14, 410, "takes back the newest change.");
}

}  // namespace kelvask
