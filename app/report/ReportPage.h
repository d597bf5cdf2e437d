#pragma once
// The report page: one self-contained HTML file (styles inline, every picture a data: URI, no
// script and no request to any other file or host) with the history, the views, the
// walk-forward test and a blind test.

#include <cstdint>
#include <functional>
#include <string>

#include <vector>

#include "history/ChangeJournal.h"
#include "history/DrawHistory.h"

namespace kelvask {

// Told each step as it starts: what is being done, and how many of all steps are done.
using ReportProgress = std::function<void(const std::string& doing, int done, int total)>;

// What the page tells of the history: `description` names it for people ("the built-in
// draws"); `changes` are the newest changes of its journal (of `changeCount` in all), or null
// for a history that keeps none.
struct ReportHistory {
  const DrawHistory& History;
  std::string Description;
  const std::vector<ChangeEntry>* Changes = nullptr;
  int ChangeCount = 0;
  // The history as --history names it, so the page's commands work on the same draws.
  std::string Name = "stored";
};

// The whole page; false with `error` when a view cannot be drawn.
[[nodiscard]] bool BuildReportPage(const ReportHistory& about, std::uint64_t blindSeed, const ReportProgress& progress,
                                   std::string& html, std::string& error);

}  // namespace kelvask
