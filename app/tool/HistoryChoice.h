#pragma once
// The history a command of kelvask-tool works on, chosen with --history: the user's stored
// history (the default), the built-in draws, a fair machine's twin of the stored history's
// length, or a CSV file in the import format.

#include <CLI/CLI.hpp>
#include <string>
#include <string_view>

#include "history/ChangeJournal.h"
#include "history/DrawHistory.h"

namespace kelvask {

struct ChosenHistory {
  DrawHistory History;
  std::string Name;         // as given: stored, builtin, twin:S or the file
  std::string Description;  // for people: "the stored history (PATH)", "a fair machine's twin, seed S", ...
  bool Stored = false;      // the user's own history
  bool Unusable = false;    // the stored history was needed and cannot be used (not a wrong option)
  // The stored history's newest changes from its journal (none for the other histories) and
  // how many it keeps in all.
  std::vector<ChangeEntry> Changes;
  int ChangeCount = 0;
};

// How many of the journal's newest changes a choice of the stored history reads.
inline constexpr int kChosenChanges = 20;

// Adds --history to `command`, its value kept in `which` (default "stored").
void AddHistoryOption(CLI::App& command, std::string& which);

// Loads the history `which` names; false with `error` (the fix included) when it cannot.
// `command` names the subcommand in a warning about an unusable database.
[[nodiscard]] bool ChooseHistory(const std::string& which, std::string_view command, ChosenHistory& chosen,
                                 std::string& error);
// The same, saying why on standard error as "kelvask-tool COMMAND: ..." when it cannot: 0, or
// the command's exit code (2 for a wrong --history, kHistoryUnusable for an unusable database).
[[nodiscard]] int ChooseHistoryOrSay(const std::string& which, std::string_view command, ChosenHistory& chosen);

}  // namespace kelvask
