#pragma once
// What an import would do, as lines for people: how the file was read, the new draws, each
// correction with its old and new numbers, the unchanged draws and the number of refused
// lines. The tool prints it (with --dry-run and before importing); the desktop preview shows it.

#include <string>
#include <vector>

#include "history/DrawCsv.h"

namespace kelvask {

// `storedDraws` is the number of draws stored before the import.
[[nodiscard]] std::vector<std::string> ImportSummaryLines(const ImportPlan& plan, int storedDraws);

}  // namespace kelvask
