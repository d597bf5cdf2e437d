#include "app/tool/ToolHistory.h"

#include <iostream>

namespace kelvask {

StoredHistory OpenToolHistory(std::string_view command, bool warn) {
  auto stored = OpenStoredHistory(DefaultHistoryPath());
  stored.Store->SetProgram("kelvask-tool");
  if (warn && !stored.Problem.empty())
    std::cerr << "kelvask-tool " << command << ": " << stored.Problem << "; using the built-in draws\n";
  return stored;
}

}  // namespace kelvask
