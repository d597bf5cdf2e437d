/*
 * Shows what an import file would change and, once confirmed, stores it. ImportPreviewLines turns
 * the checked plan into coloured, wrapped lines; the window lays them out when it opens, and
 * paging just moves the slice that Paint shows. Confirm turns down a plan with errors or one whose
 * starting history no longer matches, then hands the whole new archive to the store. A refusal
 * leaves the window open; success, or a plan with nothing new, closes it and repaints the
 * application's windows.
 */
#include "archive/ImportPreviewWindow.h"

#include <algorithm>
#include <filesystem>

#include "history/ImportSummary.h"
#include "shell/AnalyzerApp.h"
#include "shell/Font.h"

namespace kelvask {
namespace {

constexpr int kTextLeft = 12, kTitleTop = 8, kLinesTop = 32, kLineStep = 17;
constexpr int kTextWidth = 612;

// Cuts a line at blanks into pieces of at most `width` pixels; later pieces are indented.
void AddWrapped(std::vector<PreviewLine>& lines, const std::string& text, Colour ink, int width) {
  std::string rest = text, indent;
  while (TextWidth(indent + rest) > width) {
    std::size_t cut = rest.size();
    // Steps back blank by blank until the piece fits. A blank at position 0 counts as none, since
    // a cut there would take nothing off and the outer loop would not advance.
    while (cut > 0 && TextWidth(indent + rest.substr(0, cut)) > width) {
      const auto blank = rest.rfind(' ', cut - 1);
      cut = blank == std::string::npos || blank == 0 ? 0 : blank;
    }
    if (cut == 0) {  // one word wider than the line: cut it where it must be
      cut = rest.size();
      while (cut > 1 && TextWidth(indent + rest.substr(0, cut)) > width) --cut;
    }
    lines.push_back({indent + rest.substr(0, cut), ink});
    rest = rest.substr(cut);
    // The blank at the cut is dropped, so the next piece starts with its word right after the
    // indent.
    rest.erase(0, rest.find_first_not_of(' '));
    indent = "      ";
  }
  lines.push_back({indent + rest, ink});
}

}  // namespace

std::vector<PreviewLine> ImportPreviewLines(const PendingImport& pending, int width) {
  std::vector<PreviewLine> lines;
  const auto& plan = pending.Plan;
  const auto summary = ImportSummaryLines(plan, static_cast<int>(pending.Before.size()));
  for (const auto& line : summary) {
    // The Understood line is recognised by its text, and that test comes first, so it is Navy even
    // if it is indented.
    const Colour ink = line == plan.Understood ? Colour::Navy : line.starts_with("  ") ? Colour::Purple : Colour::Blue;
    AddWrapped(lines, line, ink, width);
  }
  // Errors are looked at before the count of changes, as a single refused line blocks the whole
  // import in Confirm.
  if (!plan.Errors.empty()) {
    AddWrapped(lines, "Refused lines; mend them and import the file again:", Colour::Black, width);
    for (const auto& error : plan.Errors) AddWrapped(lines, "  " + error, Colour::Red, width);
  } else if (plan.Added + plan.Corrected == 0) {
    AddWrapped(lines, "The file holds nothing new: every draw in it is stored already.", Colour::Black, width);
  } else {
    AddWrapped(lines, "\"Import\" stores these changes in one step; \"Cancel\" leaves the history as it is.",
               Colour::Black, width);
  }
  return lines;
}

TImportPreviewWindow::TImportPreviewWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row)
    : TWindow(app, &owner, row), pending_(app.Import), lines_(ImportPreviewLines(pending_, kTextWidth)) {
  // The lines are already wrapped here, so the page count is known: a single page needs no paging
  // buttons, and the other two share the full width.
  if (Pages() > 1) {
    AddButton(CommandId::ConfirmImport, "Import", 7, 386, 156, 50);
    AddButton(CommandId::Exit, "Cancel", 163, 386, 156, 50);
    AddButton(CommandId::PreviewPageBack, "Page Up", 319, 386, 156, 50);
    AddButton(CommandId::PreviewPageOn, "Page Down", 475, 386, 157, 50);
  } else {
    AddButton(CommandId::ConfirmImport, "Import", 7, 386, 312, 50);
    AddButton(CommandId::Exit, "Cancel", 319, 386, 313, 50);
  }
}

int TImportPreviewWindow::Pages() const {
  // Rounds up: one line more than a full page makes 2 pages, and no lines at all still make 1.
  return std::max(1, (static_cast<int>(lines_.size()) + kLinesPerPage - 1) / kLinesPerPage);
}

void TImportPreviewWindow::Paint(Painter& painter) {
  painter.DrawFrame(Rect{1, 1, 637, 383}, 3, Colour::Navy);
  painter.SetTextColour(Colour::Navy);
  // The file's folder is left out, and a long title loses characters from its end to leave 90
  // pixels for the page note. The stop at 20 characters keeps "Import Results from " whole.
  std::string title = "Import Results from " + std::filesystem::path(pending_.File).filename().string();
  if (pending_.File.empty()) title = "Import Results: no file chosen";
  while (TextWidth(title) > kTextWidth - 90 && title.size() > 20) title.pop_back();
  painter.PutText({kTextLeft, kTitleTop}, title);
  painter.DrawLine({3, 27}, {635, 27}, PenStyle::Solid, 1, Colour::Navy);
  if (Pages() > 1) {
    const std::string page = "Page " + std::to_string(page_ + 1) + " of " + std::to_string(Pages());
    painter.PutText({624 - TextWidth(page), kTitleTop}, page);
  }
  const int first = page_ * kLinesPerPage;
  const int last = std::min(static_cast<int>(lines_.size()), first + kLinesPerPage);
  for (int i = first; i < last; ++i) {
    const auto& line = lines_[static_cast<std::size_t>(i)];
    painter.SetTextColour(line.Ink);
    painter.PutText({kTextLeft, kLinesTop + (i - first) * kLineStep}, line.Text);
  }
}

bool TImportPreviewWindow::OwnCommand(CommandId id) {
  switch (id) {
    case CommandId::ConfirmImport: Confirm(); return true;
    case CommandId::PreviewPageBack:
    case CommandId::PreviewPageOn: {
      // Clamped, so Page Up on the first page or Page Down on the last leaves the page as it is
      // and paints nothing.
      const int page = std::clamp(page_ + (id == CommandId::PreviewPageOn ? 1 : -1), 0, Pages() - 1);
      if (page != page_) {
        page_ = page;
        PaintPass(PassKind::Paint, true);  // a new page replaces the whole text
      }
      return true;
    }
    default: return false;
  }
}

void TImportPreviewWindow::Confirm() {
  const auto& plan = pending_.Plan;
  const std::string name = std::filesystem::path(pending_.File).filename().string();
  if (!plan.Errors.empty()) {
    const bool one = plan.Errors.size() == 1;
    app_.Host().ShowMessage(*this, "Results Not Imported",
                            "Nothing can be imported: " + std::to_string(plan.Errors.size()) +
                                (one ? " line of " : " lines of ") + name + (one ? " is" : " are") + " refused.\n\nMend " +
                                (one ? "it" : "them") + " and choose Import Results\u2026 again.");
    return;
  }
  (void)app_.TakeInStoredChanges();  // another program's change since the check refuses below
  // The plan was reckoned against Before; storing its archive over a history that has moved on
  // would undo the changes made since.
  if (app_.History().Archive() != pending_.Before) {
    app_.Host().ShowMessage(*this, "Results Not Imported",
                            "The history has changed since " + name +
                                " was checked.\n\nChoose Import Results\u2026 again to see what the file changes now.");
    return;
  }
  // A plan that changes nothing skips the store and still closes the window below.
  if (plan.Added + plan.Corrected > 0) {
    const CommitResult result =
        app_.Store().ReplaceArchive(plan.Archive, ChangeNote(ChangeKind::Import, pending_.File, plan.Lines));
    if (!result.Stored) {
      app_.Host().ShowMessage(*this, "Results Not Imported",
                              "The results of " + name + " were not stored.\n\n" + result.Reason +
                                  "\n\nThe history is as it was.");
      return;
    }
  }
  // Taken while the window still stands: app_ is a member and must not be read once Exit has
  // closed the window.
  TAnalyzerApp& app = app_;
  Command(CommandId::Exit);  // back to the main window, as "Cancel" does; this window is closed now
  for (const auto& window : app.Windows()) window->RepaintClient();
}

}  // namespace kelvask
