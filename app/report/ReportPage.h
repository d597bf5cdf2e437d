#pragma once
// The report page: one self-contained HTML file (styles inline, every picture a data: URI, no
// script and no request to any other file or host) with the history, the views, the
// walk-forward test and a blind test.

#include <cstdint>
#include <functional>
#include <string>

#include "history/DrawHistory.h"

namespace kelvask {

// Told each step as it starts: what is being done, and how many of all steps are done.
using ReportProgress = std::function<void(const std::string& doing, int done, int total)>;

// The whole page over `history`, which `description` names for people ("the built-in draws");
// false with `error` when a view cannot be drawn.
[[nodiscard]] bool BuildReportPage(const DrawHistory& history, const std::string& description, std::uint64_t blindSeed,
                                   const ReportProgress& progress, std::string& html, std::string& error);

}  // namespace kelvask
