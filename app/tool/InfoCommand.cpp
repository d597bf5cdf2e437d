#include <iostream>

#include "app/tool/Commands.h"
#include "history/Calendar.h"
#include "history/DrawHistory.h"

namespace kelvask {

void AddInfoCommand(CLI::App& tool, int& status) {
  auto* info = tool.add_subcommand("info", "Show the number of draws and the newest draw");
  info->callback([&status] {
    const auto history = DrawHistory::Builtin();
    const int newest = history.TotalDraws() - 1;
    std::cout << "draws: " << history.TotalDraws() << "\nnewest: " << DateText(newest) << ":";
    for (int n : history.Archive(newest).Numbers) std::cout << ' ' << n;
    std::cout << '\n';
    status = 0;
  });
}

}  // namespace kelvask
