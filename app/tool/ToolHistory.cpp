#include "app/tool/ToolHistory.h"

#include <iostream>

namespace kelvask {
namespace {

// A command run by hand can wait for another program's save longer than the desktop does.
constexpr std::chrono::milliseconds kToolLockWait{5000};

}  // namespace

StoredHistory OpenToolHistoryAsItIs(std::string_view command) {
  std::string warning;
  const auto options = HistoryOptionsFromEnvironment(kToolLockWait, warning);
  if (!warning.empty()) std::cerr << "kelvask-tool " << command << ": " << warning << '\n';
  auto stored = OpenDefaultHistory(options);
  stored.Store->SetProgram("kelvask-tool");
  return stored;
}

std::optional<StoredHistory> OpenToolHistory(std::string_view command) {
  auto stored = OpenToolHistoryAsItIs(command);
  if (stored.Problem.empty()) return stored;
  std::cerr << "kelvask-tool " << command << ": the stored history cannot be used: " << stored.Problem
            << (stored.Advice.empty() ? "" : "; " + stored.Advice) << "\nkelvask-tool " << command << ": nothing was done\n";
  return std::nullopt;
}

}  // namespace kelvask
