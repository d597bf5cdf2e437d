// kelvask-tool: the command-line helper beside the desktop program (information about the
// stored history, import and export, rendering of views to PNG).

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <string>

#include "app/tool/Commands.h"

int main(int argc, char** argv) {
  CLI::App tool{"kelvask-tool: the draw history of Kelvask from the command line"};
  tool.require_subcommand(1);
  tool.footer("Every command has its own --help with examples; see also man kelvask-tool.\n\n"
              "Examples:\n  kelvask-tool info\n  kelvask-tool import results.csv\n"
              "  kelvask-tool render frequency --out frequency.png\n");
  int status = 0;
  kelvask::AddInfoCommand(tool, status);
  kelvask::AddExportCommand(tool, status);
  kelvask::AddImportCommand(tool, status);
  kelvask::AddResetCommand(tool, status);
  kelvask::AddRenderCommand(tool, status);
  kelvask::AddChanceCommand(tool, status);
  kelvask::AddBacktestCommand(tool, status);
  kelvask::AddTwinCommand(tool, status);
  kelvask::AddBlindCommand(tool, status);
  kelvask::AddReportCommand(tool, status);
  kelvask::AddLogCommand(tool, status);
  kelvask::AddUndoCommand(tool, status);
  kelvask::AddCheckCommand(tool, status);
  if (argc > 1 && argv[1][0] != '-') {
    std::string known;
    bool found = false;
    for (const auto* command : tool.get_subcommands([](const CLI::App*) { return true; })) {
      found = found || command->get_name() == argv[1];
      known += (known.empty() ? "" : ", ") + command->get_name();
    }
    if (!found) {
      std::cerr << "kelvask-tool: unknown command '" << argv[1] << "'; the commands are " << known
                << " (see kelvask-tool --help)\n";
      return 2;
    }
  }
  try {
    tool.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help exits 0; a wrong option or value exits 2, its message naming the option.
    const int shown = tool.exit(e);
    return shown == 0 ? 0 : 2;
  }
  // A report that never reached standard output (closed, a full disk) is no success; a command
  // that failed has said why already.
  std::cout.flush();
  if (status == 0 && (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout))) {
    std::cerr << "kelvask-tool: standard output could not be written (it is closed or its disk is full), so what the "
                 "command printed is lost\n";
    return 1;
  }
  return status;
}
