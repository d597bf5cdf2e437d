#pragma once
// `TImportPreviewWindow`: what importing the chosen file of results would do, before anything
// changes: how the file was read, the new draws, every correction with its old and new
// numbers, the unchanged draws and every refused line, a page at a time. "Import" stores the
// whole plan in one step and goes back to the main window, which then shows the new history;
// "Cancel" goes back and leaves the history as it was.

#include <string>
#include <vector>

#include "shell/Colour.h"
#include "shell/PendingImport.h"
#include "shell/Window.h"

namespace kelvask {

// One line of the preview as it is drawn.
struct PreviewLine {
  std::string Text;
  Colour Ink = Colour::Black;
};

// The preview's lines for a planned import, each cut at blanks to fit `width` pixels.
[[nodiscard]] std::vector<PreviewLine> ImportPreviewLines(const PendingImport& pending, int width);

class TImportPreviewWindow final : public TWindow {
 public:
  TImportPreviewWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row);

  static constexpr int kLinesPerPage = 20;
  [[nodiscard]] int Pages() const;
  [[nodiscard]] int Page() const { return page_; }

 protected:
  void Paint(Painter& painter) override;
  bool OwnCommand(CommandId id) override;

 private:
  void Confirm();

  PendingImport pending_;
  std::vector<PreviewLine> lines_;
  int page_ = 0;
};

}  // namespace kelvask
