/*
 * Prints the state of the stored history: its length, newest draw, path, status and journal size.
 * The history is opened as it is, and a problem with it ends the command early with the path and
 * the reason, before any draw is shown. A journal that cannot be read is reported in its own line
 * and does not change the exit code.
 */
#include <iostream>

#include "app/tool/Commands.h"
#include "app/tool/ToolHistory.h"
#include "history/Calendar.h"

namespace kelvask {

void AddInfoCommand(CLI::App& tool, int& status) {
  auto* info = tool.add_subcommand("info", "Show the number of draws, the newest draw and where the history is stored");
  info->footer("The history is $XDG_DATA_HOME/kelvask/history.sqlite (~/.local/share/kelvask/ when unset).\n"
               "When the file cannot be used, info says why and ends with exit code 1.\n\n"
               "Example:\n  kelvask-tool info\n");
  info->callback([&status] {
    const auto stored = OpenToolHistoryAsItIs("info");
    if (!stored.Problem.empty()) {
      // The built-in draws are not the stored ones: only where the history is and why not.
      std::cout << "database: " << (stored.Path.empty() ? "none" : stored.Path) << "\nstatus: " << stored.StatusText()
                << '\n';
      if (!stored.Advice.empty()) std::cerr << "kelvask-tool info: " << stored.Advice << '\n';
      status = kHistoryUnusable;
      return;
    }
    const auto& history = stored.Store->History();
    // Draws are indexed from 0, so a history of 209 draws has its newest at index 208.
    const int newest = history.TotalDraws() - 1;
    std::cout << "draws: " << history.TotalDraws() << "\nnewest: " << DateText(newest) << ":";
    for (int n : history.Archive(newest).Numbers) std::cout << ' ' << n;
    std::cout << "\ndatabase: " << stored.Path << "\nstatus: " << stored.StatusText() << '\n';
    if (auto* journal = stored.Store->Persistence()) {
      JournalSize size;
      // An empty text means the size was read. Bytes are rounded up to whole KiB: 1 and 1024 bytes
      // both show as 1, 1025 bytes as 2.
      if (auto why = journal->ReadJournalSize(size); !why.empty())
        std::cout << "journal: " << why << '\n';
      else
        std::cout << "journal: " << size.Changes << (size.Changes == 1 ? " change, " : " changes, ") << size.DrawsTouched
                  << " draws touched, " << (size.Bytes + 1023) / 1024 << " KiB (every change is kept)\n";
    }
    status = 0;
  });
}

}  // namespace kelvask
