#pragma once
// The import the preview window shows: the chosen file, the archive it was checked against
// and the plan. Importing is refused when the history has changed since (another program
// stored draws in between), so the preview always shows what will happen.

#include <string>
#include <vector>

#include "history/DrawCsv.h"

namespace kelvask {

struct PendingImport {
  std::string File;
  std::vector<DrawRecord> Before;  // the archive when the file was checked
  ImportPlan Plan;
};

}  // namespace kelvask
