#include "app/tool/ToolHistory.h"

#include <iostream>

namespace kelvask {

std::optional<StoredHistory> OpenToolHistory(std::string_view command) {
  auto stored = OpenDefaultHistory();
  stored.Store->SetProgram("kelvask-tool");
  if (stored.Problem.empty()) return stored;
  std::cerr << "kelvask-tool " << command << ": the stored history cannot be used: " << stored.Problem
            << (stored.Advice.empty() ? "" : "; " + stored.Advice) << "\nkelvask-tool " << command << ": nothing was done\n";
  return std::nullopt;
}

}  // namespace kelvask
