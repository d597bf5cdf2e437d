/*
 * Declares the functions that register the subcommands on the tool's CLI::App. The callbacks of
 * blind, chance, check and export keep a reference to status and write it when the command line is
 * parsed, so that variable must outlive the parse.
 */
#pragma once
// The subcommands of kelvask-tool; each sets `status` to the program's exit code.

#include <CLI/CLI.hpp>

namespace kelvask {

void AddInfoCommand(CLI::App& tool, int& status);
void AddExportCommand(CLI::App& tool, int& status);
void AddImportCommand(CLI::App& tool, int& status);
void AddResetCommand(CLI::App& tool, int& status);
void AddRenderCommand(CLI::App& tool, int& status);
void AddChanceCommand(CLI::App& tool, int& status);
void AddBacktestCommand(CLI::App& tool, int& status);
void AddTwinCommand(CLI::App& tool, int& status);
void AddBlindCommand(CLI::App& tool, int& status);
void AddReportCommand(CLI::App& tool, int& status);
void AddLogCommand(CLI::App& tool, int& status);
void AddUndoCommand(CLI::App& tool, int& status);
void AddCheckCommand(CLI::App& tool, int& status);

}  // namespace kelvask
