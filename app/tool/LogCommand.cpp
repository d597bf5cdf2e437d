/*
 * Lists the journal of changes to the stored history, as text for people or as JSON for programs.
 * One function opens the history and reads the entries with limits that depend on the options,
 * then asks for the journal's total and passes both to one of two printers. The total is needed
 * only to say how much was left out, so failing to read it does not stop a list that was read.
 */
#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/tool/Commands.h"
#include "app/tool/ToolHistory.h"

namespace kelvask {
namespace {

// With --all, ReadChanges is given 0 in place of this, which asks for every change.
constexpr int kListedChanges = 20;  // without --all
// The JSON output passes -1 in place of this and so gets every touched draw.
constexpr int kShownDraws = 3;      // touched draws shown under each change

struct LogArgs {
  bool All = false;
  bool Json = false;
};

std::string DrawLine(const DrawChange& draw) {
  std::string line = "draw " + std::to_string(draw.Draw);
  if (draw.Line > 0) line += " (line " + std::to_string(draw.Line) + ")";
  return line + ": " + DrawRecordText(draw.Before) + " -> " + DrawRecordText(draw.After);
}

// Prints one heading per change with its draws indented below. The draws in an entry may have been
// cut when they were read, while DrawsTouched counts them all: a change of 10 draws read with a
// limit of 3 shows three lines and "... and 7 more".
void PrintText(const std::vector<ChangeEntry>& changes, bool all, int stored) {
  for (const auto& change : changes) {
    std::cout << change.Number << "  " << change.Time << "  " << change.Program << "  " << ChangeTitle(change) << "  ("
              << TouchedDrawsText(change.DrawsTouched) << ")\n";
    for (const auto& draw : change.Draws) std::cout << "    " << DrawLine(draw) << '\n';
    if (change.DrawsTouched > static_cast<int>(change.Draws.size()))
      std::cout << "    ... and " << change.DrawsTouched - static_cast<int>(change.Draws.size()) << " more\n";
  }
  // With 50 changes stored and 20 listed this says so; a journal of 20 or fewer gets no such line.
  if (!all && stored > static_cast<int>(changes.size()))
    std::cout << "(the newest " << changes.size() << " of " << stored << " changes; --all lists every one)\n";
}

// Gives null for a draw that did not exist on that side of the change, so a reader can tell an
// added draw from a corrected one.
nlohmann::json NumbersJson(const std::optional<DrawRecord>& record) {
  if (!record) return nullptr;
  auto numbers = nlohmann::json::array();
  for (int n : record->Numbers) numbers.push_back(n);
  return numbers;
}

// The changes listed and, so that a reader can tell a cut list from a whole one, how many the
// journal holds and whether some were left out.
void PrintJson(const std::vector<ChangeEntry>& changes, int stored) {
  // Made an array explicitly, because a default JSON value is null and an empty journal would then
  // be written as null instead of [].
  auto list = nlohmann::json::array();
  for (const auto& change : changes) {
    auto draws = nlohmann::json::array();
    for (const auto& draw : change.Draws) {
      nlohmann::json one = {{"draw", draw.Draw}, {"before", NumbersJson(draw.Before)}, {"after", NumbersJson(draw.After)}};
      // The key is left out when there is no source line, so readers must not rely on it; "undoes"
      // below is treated the same way.
      if (draw.Line > 0) one["line"] = draw.Line;
      draws.push_back(std::move(one));
    }
    nlohmann::json entry = {{"change", change.Number},           {"time", change.Time},
                            {"program", change.Program},         {"kind", ChangeKindName(change.Kind)},
                            {"source", change.Source},           {"title", ChangeTitle(change)},
                            {"draws_touched", change.DrawsTouched}, {"draws", std::move(draws)}};
    if (change.Undoes > 0) entry["undoes"] = change.Undoes;
    list.push_back(std::move(entry));
  }
  // The larger count becomes the total, so it is never below the length of the list. With 50
  // stored and 20 listed the output has total 50 and truncated true.
  const int listed = static_cast<int>(changes.size());
  const nlohmann::json whole = {
      {"total", std::max(stored, listed)}, {"truncated", stored > listed}, {"changes", std::move(list)}};
  // File names are bytes: anything that is not UTF-8 is shown replaced, never refused.
  std::cout << whole.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

int Log(const LogArgs& args) {
  auto stored = OpenToolHistory("log");
  if (!stored) return kHistoryUnusable;
  auto* journal = stored->Store->Persistence();
  std::vector<ChangeEntry> changes;
  // The three values are the first change to read, how many changes, and how many draws of each.
  // An empty result means success; otherwise the text is the reason.
  if (auto why = journal->ReadChanges({1, args.All ? 0 : kListedChanges, args.Json ? -1 : kShownDraws}, changes);
      !why.empty()) {
    std::cerr << "kelvask-tool log: the journal cannot be read: " << why << '\n';
    return 1;
  }
  JournalSize size;
  // Tested before the empty case, so that JSON output stays valid JSON when there is no change to
  // list.
  if (args.Json) {
    // The size only says how many there are beyond those listed.
    if (!journal->ReadJournalSize(size).empty()) size.Changes = static_cast<int>(changes.size());
    PrintJson(changes, size.Changes);
  } else if (changes.empty()) {
    // A read-only file of the format before the journal has none to list, as info says.
    const auto none = journal->ReadJournalSize(size);
    std::cout << (none.empty() ? "no change yet: the history holds the draws it was created with" : "journal: " + none)
              << '\n';
  } else {
    // The size only says how many there are beyond those listed.
    if (!journal->ReadJournalSize(size).empty()) size.Changes = static_cast<int>(changes.size());
    PrintText(changes, args.All, size.Changes);
  }
  // Flushing here makes a failed write, such as one to a full disk, show in the exit code.
  return std::cout.flush() ? 0 : 1;
}

}  // namespace

void AddLogCommand(CLI::App& tool, int& status) {
  // Static so that the options and the callback still have it when the command line is parsed,
  // after this function has returned.
  static LogArgs args;
  auto* command = tool.add_subcommand("log", "List the changes to the stored history, newest first");
  command->add_flag("--all", args.All, "List every change, not only the newest " + std::to_string(kListedChanges));
  command->add_flag("--json", args.Json, "Write the changes as JSON, every touched draw included, with the journal's total and "
                   "whether the list was cut (\"truncated\")");
  command->footer("Each change shows its number, its time (UTC), the program that made it, what it was and the\n"
                  "draws it touched with their numbers before and after ('-' where a draw did not exist).\n"
                  "The journal keeps every change; kelvask-tool undo N takes changes back.\n\n"
                  "Examples:\n  kelvask-tool log\n  kelvask-tool log --all --json > changes.json\n");
  command->callback([&status] { status = Log(args); });
}

}  // namespace kelvask
