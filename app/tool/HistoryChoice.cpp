/*
 * Turns the text of --history into loaded draws. The text is tried in a fixed order: stored,
 * builtin, a well-formed twin, a malformed twin, and last a file path, so the fixed words win over
 * files of the same name. Each branch either fills the caller's ChosenHistory and returns true, or
 * leaves one message in the error text and returns false. The wrapper that prints prefixes that
 * message with the command's name and picks the exit code.
 */
#include "app/tool/HistoryChoice.h"

#include <filesystem>
#include <iostream>

#include "app/tool/ToolHistory.h"
#include "history/DrawCsv.h"
#include "history/ImportFile.h"
#include "statistics/TwinHistory.h"

namespace kelvask {

// Expects a fresh ChosenHistory: Unusable is set on failure but not cleared on success, and the
// choices other than stored leave Changes and ChangeCount as they were.
int ChooseHistoryOrSay(const std::string& which, std::string_view command, ChosenHistory& chosen) {
  std::string error;
  if (ChooseHistory(which, command, chosen, error)) return 0;
  std::cerr << "kelvask-tool " << command << ": " << error << '\n';
  // Unusable is set only where OpenToolHistory failed, so a bad seed, a missing file and a bad CSV
  // line end with 2.
  return chosen.Unusable ? kHistoryUnusable : 2;
}

void AddHistoryOption(CLI::App& command, std::string& which) {
  // Must come before capture_default_str, which copies the value held at that moment into the
  // help. CLI11 keeps a reference to the string, so it has to outlive the parsing.
  which = "stored";
  command.add_option("--history", which,
                     "The draws to work on: stored (your history, the default), builtin (the draws that come "
                     "with Kelvask), twin:S (a fair machine's history of the stored length, seed S) or a CSV "
                     "file in the import format, e.g. --history twin:7")
      ->capture_default_str();
}

bool ChooseHistory(const std::string& which, std::string_view command, ChosenHistory& chosen, std::string& error) {
  chosen.Name = which;
  chosen.Stored = false;
  std::uint64_t seed = 0;
  if (which == "stored") {
    const auto stored = OpenToolHistory(command);  // names the reason when it cannot be used
    if (!stored) {
      chosen.Unusable = true;
      error = "the stored history cannot be used; --history builtin works on the draws that come with Kelvask";
      return false;
    }
    chosen.History = stored->Store->History();
    chosen.Stored = true;
    chosen.Changes.clear();
    JournalSize size;
    // Reading the journal is optional here: an empty text means success, and when either read
    // fails ChangeCount stays as it was and the choice still succeeds.
    if (stored->Store->Persistence()->ReadJournalSize(size).empty() &&
        stored->Store->Persistence()->ReadChanges({1, kChosenChanges, 3}, chosen.Changes).empty())
      chosen.ChangeCount = size.Changes;
    chosen.Description = "the stored history (" + stored->Path + ")";
    return true;
  }
  if (which == "builtin") {
    chosen.History = DrawHistory::Builtin();
    chosen.Description = "the built-in draws";
    return true;
  }
  if (ParseTwinName(which, seed)) {
    const auto stored = OpenToolHistory(command);
    if (!stored) {
      chosen.Unusable = true;
      error = "--history " + which + ": a twin has the stored history's length, and the stored history cannot be used; "
              "--history builtin works on the draws that come with Kelvask";
      return false;
    }
    // The stored history is opened for its length alone; the twin's draws come from the seed and
    // this number.
    const int draws = stored->Store->History().TotalDraws();
    std::string problem;
    if (!DrawHistory::FromArchive(TwinArchive(seed, draws), chosen.History, problem)) {
      error = "--history " + which + ": " + problem;
      return false;
    }
    chosen.Description = "a fair machine's twin of the stored history, seed " + std::to_string(seed);
    return true;
  }
  // Reached when ParseTwinName refused the text, so twin:x is told about its seed and not that a
  // file is missing. A file with such a name can still be given as ./twin:x.
  if (which.starts_with("twin:")) {
    error = "--history " + which + ": the seed must be a whole number 0..18446744073709551615, e.g. twin:7";
    return false;
  }
  // Asked before the test for a regular file, which a folder would also fail, so that a folder
  // gets its own message.
  if (std::filesystem::is_directory(which)) {
    error = "--history " + which + ": " + which + " is a folder, not a CSV file in the import format";
    return false;
  }
  if (!std::filesystem::is_regular_file(which)) {
    error = "--history " + which + ": no such file; give stored, builtin, twin:S or a CSV file in the import format";
    return false;
  }
  const auto read = ReadImportFile(which);
  if (!read.Problem.empty()) {
    error = "--history " + which + ": " + read.Problem;
    return false;
  }
  // Planned against an empty archive, so the file's rows make up the whole history and the stored
  // draws play no part.
  const auto plan = PlanImport({}, read.Text);
  if (!plan.Errors.empty()) {
    // Shows the first bad line and counts the others: with three errors the text ends in "(and 2
    // more bad lines)".
    error = "--history " + which + ": " + plan.Errors.front() +
            (plan.Errors.size() > 1 ? " (and " + std::to_string(plan.Errors.size() - 1) + " more bad lines)" : "");
    return false;
  }
  std::string problem;
  if (!DrawHistory::FromArchive(plan.Archive, chosen.History, problem)) {
    error = "--history " + which + ": " + problem;
    return false;
  }
  chosen.Description = "the draws of " + which;
  return true;
}

}  // namespace kelvask
