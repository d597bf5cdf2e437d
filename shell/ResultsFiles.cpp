// The main window's File menu: "Import Results…" checks the chosen file and opens the preview
// over the main window (nothing changes until its "Import"); "Export Results…" writes the
// history as this program's CSV. A file that cannot be read or written is named in a box.

#include "history/ExportFile.h"
#include "history/ImportFile.h"
#include "shell/AnalyzerApp.h"
#include "shell/Window.h"

namespace kelvask {

void TWindow::ImportChosenFile() {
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
  const std::string path = app_.Host().ChooseFile(*this, FileChoice::SaveResults);
  if (path.empty()) return;
  const auto& archive = app_.History().Archive();
  // Without its store the program shows the built-in draws: they are not the stored history.
  const DrawPersistence* stored = app_.Store().Persistence();
  if (!stored && !app_.Store().Refusal().empty()) {
    app_.Host().ShowMessage(*this, "Export Results",
                            "The stored history could not be read, and the built-in draws shown are not it.\n"
                            "Nothing was exported.");
    return;
  }
  if (auto problem = WriteExportFile(archive, path, HistoryFiles(stored ? stored->Describe() : std::string()));
      !problem.empty()) {
    app_.Host().ShowMessage(*this, "Export Results", problem + ".\nNothing was exported.");
    return;
  }
  app_.Host().ShowMessage(*this, "Export Results",
                          "Exported " + std::to_string(archive.size()) + " draws to " + path + ".");
}

}  // namespace kelvask
