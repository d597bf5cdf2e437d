// The main window's File menu: "Import Results…" checks the chosen file and opens the preview
// over the main window (nothing changes until its "Import"); "Export Results…" writes the
// history as this program's CSV. A file that cannot be read or written is named in a box.

#include "history/ExportFile.h"
#include "history/ImportFile.h"
#include "shell/AnalyzerApp.h"
#include "shell/Window.h"

namespace kelvask {

void TWindow::ImportChosenFile() {
  const std::string path = app_.host().ChooseFile(*this, FileChoice::OpenResults);
  if (path.empty()) return;
  const auto read = ReadImportFile(path);
  if (!read.Problem.empty()) {
    app_.host().ShowMessage(*this, "Import Results", read.Problem + ".\nNothing was imported.");
    return;
  }
  // The preview shows every correction with its old and new numbers, so it may correct.
  PendingImport pending{path, app_.History().Archive(), {}};
  pending.Plan = PlanImport(pending.Before, read.Text, {true, {}});
  app_.Import = std::move(pending);
  Command(CommandId::ShowImportPreview);
}

void TWindow::ExportToChosenFile() {
  const std::string path = app_.host().ChooseFile(*this, FileChoice::SaveResults);
  if (path.empty()) return;
  const auto& archive = app_.History().Archive();
  if (auto problem = WriteExportFile(archive, path); !problem.empty()) {
    app_.host().ShowMessage(*this, "Export Results", problem + ".\nNothing was exported.");
    return;
  }
  app_.host().ShowMessage(*this, "Export Results",
                          "Exported " + std::to_string(archive.size()) + " draws to " + path + ".");
}

}  // namespace kelvask
