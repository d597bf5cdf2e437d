// The main window's File menu: "Import Results…" checks the chosen file and opens the preview
// over the main window (nothing changes until its "Import"); "Export Results…" writes the
// history as this program's CSV. A file that cannot be read or written is named in a box.

#include "history/ExportFile.h"
#include "history/ImportFile.h"
#include "shell/AnalyzerApp.h"
#include "shell/Window.h"

namespace kelvask {
namespace {

// Without its store the program shows the built-in draws, which are not the stored history:
// the reason neither an import nor an export may work on them, or "" when they are the stored ones.
std::string NotTheStoredHistory(const HistoryStore& store) {
  if (store.Persistence() || store.Refusal().empty()) return {};
  std::string why = "The stored history could not be read, and the built-in draws shown are not it: " + store.Refusal();
  return why.ends_with('.') ? why : why + ".";
}

}  // namespace

void TWindow::ImportChosenFile() {
  // A fair machine's history takes no draws; say so before a file is chosen.
  if (app_.ShowingFairMachine()) {
    app_.Host().ShowMessage(*this, "Import Results",
                            "Nothing can be imported while " + std::string(kFairMachineRefusal) + ".");
    return;
  }
  if (auto why = NotTheStoredHistory(app_.Store()); !why.empty()) {
    app_.Host().ShowMessage(*this, "Import Results", why + "\nNothing can be imported.");
    return;
  }
  const std::string path = app_.Host().ChooseFile(*this, FileChoice::OpenResults);
  if (path.empty()) return;
  const auto read = ReadImportFile(path);
  if (!read.Problem.empty()) {
    app_.Host().ShowMessage(*this, "Import Results", read.Problem + ".\nNothing was imported.");
    return;
  }
  // The preview shows every correction with its old and new numbers, so it may correct; it
  // is checked against the history as stored now, also after another program changed it.
  (void)app_.TakeInStoredChanges();
  PendingImport pending{path, app_.History().Archive(), {}};
  pending.Plan = PlanImport(pending.Before, read.Text, {true, {}});
  app_.Import = std::move(pending);
  Command(CommandId::ShowImportPreview);
}

void TWindow::ExportToChosenFile() {
  // The export is the user's own draws, never the fair machine's shown in their place.
  if (app_.ShowingFairMachine()) {
    app_.Host().ShowMessage(*this, "Export Results",
                            "Nothing is exported while " + std::string(kFairMachineRefusal) + ".");
    return;
  }
  const std::string path = app_.Host().ChooseFile(*this, FileChoice::SaveResults);
  if (path.empty()) return;
  const auto& archive = app_.History().Archive();
  if (auto why = NotTheStoredHistory(app_.Store()); !why.empty()) {
    app_.Host().ShowMessage(*this, "Export Results", why + "\nNothing was exported.");
    return;
  }
  const DrawPersistence* stored = app_.Store().Persistence();
  if (auto problem = WriteExportFile(archive, path, HistoryFiles(stored ? stored->Describe() : std::string()));
      !problem.empty()) {
    app_.Host().ShowMessage(*this, "Export Results", problem + ".\nNothing was exported.");
    return;
  }
  app_.Host().ShowMessage(*this, "Export Results",
                          "Exported " + std::to_string(archive.size()) + " draws to " + path + ".");
}

}  // namespace kelvask
