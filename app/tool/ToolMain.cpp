// kelvask-tool: the command-line helper beside the desktop program (information about the
// stored history, import and export, rendering of views to PNG).

#include <CLI/CLI.hpp>

#include "app/tool/Commands.h"

int main(int argc, char** argv) {
  CLI::App tool{"kelvask-tool: the draw history of Kelvask from the command line"};
  tool.require_subcommand(1);
  int status = 0;
  kelvask::AddInfoCommand(tool, status);
  kelvask::AddExportCommand(tool, status);
  kelvask::AddImportCommand(tool, status);
  kelvask::AddResetCommand(tool, status);
  kelvask::AddRenderCommand(tool, status);
  CLI11_PARSE(tool, argc, argv);
  return status;
}
