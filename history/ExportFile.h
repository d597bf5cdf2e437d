#pragma once
// Writes the history's CSV export to a file for the desktop's "Export Results…": into a new
// file of a unique name beside the target, flushed to disk, then renamed over the target, so
// an older export is either kept whole or replaced whole; an existing target keeps its mode.

#include <string>
#include <vector>

#include "history/DrawRecord.h"

namespace kelvask {

// The reason the export could not be written, or "" when the file holds it.
[[nodiscard]] std::string WriteExportFile(const std::vector<DrawRecord>& archive, const std::string& path);

}  // namespace kelvask
