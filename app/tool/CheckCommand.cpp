/*
 * Adds the check subcommand, whose callback settles on a database file, has CheckStoredHistory
 * examine it, and prints the findings followed by a verdict. The same Ok flag decides the verdict
 * and the exit status.
 */
#include <iostream>

#include "app/tool/Commands.h"
#include "history/StoredHistory.h"

namespace kelvask {

void AddCheckCommand(CLI::App& tool, int& status) {
  auto* check = tool.add_subcommand(
      "check", "Check the whole history database (every page, every draw, the change journal) and report what was found");
  auto path = std::make_shared<std::string>();
  check->add_option("--database", *path, "the database to check instead of the user's, e.g. --database copy.sqlite");
  check->footer("Opening Kelvask checks the file's header, size and draws; this command also runs SQLite's\n"
                "integrity check over every page. Nothing is written. Exit status 0 when the file is sound, 1 when\n"
                "something was found.\n\nExamples:\n  kelvask-tool check\n  kelvask-tool check --database backup.sqlite\n");
  check->callback([&status, path] {
    std::string file = *path;
    // The user's own database is looked up only when no path was given, so a failed lookup cannot
    // stop the check of a named copy.
    if (file.empty()) {
      const HistoryLocation location = FindHistoryLocation();
      if (!location.Problem.empty()) {
        std::cerr << "kelvask-tool check: " << location.Problem << '\n';
        status = 1;
        return;
      }
      file = location.Path;
    }
    const HistoryCheck result = CheckStoredHistory(file);
    std::cout << "database: " << file << '\n';
    // Findings are printed whatever the result, so lines may also appear above a sound verdict.
    for (const auto& line : result.Findings) std::cout << line << '\n';
    std::cout << (result.Ok ? "sound: nothing wrong was found\n" : "NOT SOUND: see the lines above\n");
    status = result.Ok ? 0 : 1;
  });
}

}  // namespace kelvask
