#include "archive/ChangeHistoryWindow.h"

#include "shell/AnalyzerApp.h"
#include "shell/Font.h"

namespace kelvask {
namespace {

constexpr int kHeadingY = 10;
constexpr int kColumnsY = 38;
constexpr int kFirstRowY = 62;
constexpr int kRowHeight = 20;

void PutLine(Painter& painter, int x, int y, const std::string& text) {
  painter.PutText({x, y}, text);
}

}  // namespace

TChangeHistoryWindow::TChangeHistoryWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row)
    : TWindow(app, &owner, row) {
  AddButton(CommandId::Exit, "Exit", 417, 386, 215, 50);
}

void TChangeHistoryWindow::BeforePaint() {
  // The rows stand while the history's version does. It changes with every change this
  // program stores and whenever the program takes in another program's changes, which it
  // does just before any window opens: so the window opens listing every change in the file,
  // and a paint of the open window only draws (no look at the file at each paint).
  const std::uint64_t version = app_.History().Version();
  if (readFor_ == version) return;
  DrawPersistence* journal = app_.Store().Persistence();
  rows_.clear();
  size_ = {};
  problem_.clear();
  readFor_ = version;
  if (journal == nullptr) return;  // a history kept in memory only has no journal
  std::vector<ChangeEntry> changes;
  problem_ = journal->ReadChanges({1, kListed, 1}, changes);
  if (problem_.empty()) problem_ = journal->ReadJournalSize(size_);
  // Then the message stands alone, as kelvask-tool log gives it: rows read before a damaged
  // entry would be drawn over it, and the size was not read.
  if (problem_.empty()) rows_ = ChangeHistoryRows(changes);
  else readFor_.reset();  // a journal that could not be read is tried again at the next paint
}

void TChangeHistoryWindow::Paint(Painter& painter) {
  using C = ChangeHistoryColumns;
  painter.DrawFrame(Rect{1, 1, 637, 439}, 3, Colour::Navy);
  painter.SetTextColour(Colour::Navy);
  PutLine(painter, 14, kHeadingY, "The Latest Changes to the Draw History, Newest First");
  painter.SetTextColour(Colour::Maroon);
  PutLine(painter, C::Number - TextWidth("No."), kColumnsY, "No.");
  PutLine(painter, C::Time, kColumnsY, "Time (UTC)");
  PutLine(painter, C::Program, kColumnsY, "Program");
  PutLine(painter, C::What, kColumnsY, "Change");
  painter.DrawLine({12, kColumnsY + 18}, {628, kColumnsY + 18}, PenStyle::Solid, 1, Colour::Maroon);

  int y = kFirstRowY;
  if (!problem_.empty()) {
    painter.SetTextColour(Colour::Red);
    PutLine(painter, 14, y, FittedText("The journal cannot be read: " + problem_, C::Right - 14));
  } else if (rows_.empty()) {  // also a history kept in memory only, which has no journal
    painter.SetTextColour(Colour::Blue);
    PutLine(painter, 14, y, "No change yet: the history holds the draws it was created with.");
  }
  for (const auto& row : rows_) {
    painter.SetTextColour(Colour::Blue);
    PutLine(painter, C::Number - TextWidth(row.Number), y, row.Number);
    painter.SetTextColour(Colour::Black);
    PutLine(painter, C::Time, y, row.Time);
    PutLine(painter, C::Program, y, row.Program);
    painter.SetTextColour(Colour::Navy);
    PutLine(painter, C::What, y, row.What);
    y += kRowHeight;
  }

  painter.SetTextColour(Colour::Green);
  if (rows_.empty()) return;
  const std::string kept = std::to_string(size_.Changes) + (size_.Changes == 1 ? " change" : " changes") +
                           " kept, " + std::to_string((size_.Bytes + 1023) / 1024) + " KiB; every change is kept.";
  PutLine(painter, 14, 372, kept);
  PutLine(painter, 14, 392, "Edit > Undo in the main window");
  PutLine(painter, 14, 410, "takes back the newest change.");
}

}  // namespace kelvask
