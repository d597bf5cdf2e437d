#pragma once
// `TChangeHistoryWindow`: the newest changes to the stored history, one line each (number,
// time, program, what it was), opened from the main window's Edit menu. It only shows the
// journal; Edit > Undo in the main window takes changes back.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "archive/ChangeHistoryRows.h"
#include "history/HistoryStore.h"
#include "shell/Window.h"

namespace kelvask {

class TChangeHistoryWindow final : public TWindow {
 public:
  TChangeHistoryWindow(TAnalyzerApp& app, TWindow& owner, const WindowRow& row);

  // The changes listed at most.
  static constexpr int kListed = 15;

 protected:
  // Reads the newest changes from the journal, so that the paint only draws; read again only
  // after the history's version changed (a change this program stored or took in).
  void BeforePaint() override;
  void Paint(Painter& painter) override;

 private:
  std::vector<ChangeHistoryRow> rows_;
  JournalSize size_;
  std::string problem_;  // why the journal could not be read; empty when it was
  std::optional<std::uint64_t> readFor_;  // the history version the rows were read at
};

}  // namespace kelvask
