// kelvask-tool: the command-line helper beside the desktop program (information about the
// stored history, import and export, rendering of views to PNG).

#include <CLI/CLI.hpp>

#include <iostream>

#include "history/Calendar.h"
#include "history/DrawHistory.h"

int main(int argc, char** argv) {
  CLI::App tool{"kelvask-tool: the draw history of Kelvask from the command line"};
  tool.require_subcommand(1);
  auto* info = tool.add_subcommand("info", "Show the number of draws and the newest draw");
  info->callback([] {
    const auto history = kelvask::DrawHistory::Builtin();
    const int newest = history.TotalDraws() - 1;
    std::cout << "draws: " << history.TotalDraws() << "\nnewest: " << kelvask::DateText(newest) << ":";
    for (int n : history.Archive(newest).Numbers) std::cout << ' ' << n;
    std::cout << '\n';
  });
  CLI11_PARSE(tool, argc, argv);
  return 0;
}
