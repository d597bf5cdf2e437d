/*
 * Adds the export subcommand, which opens the stored history and writes its draws as CSV to a file
 * or to standard output. Both ways report through one string: empty means success, anything else
 * is the reason printed before status 1.
 */
#include <iostream>
#include <sstream>

#include "app/tool/Commands.h"
#include "app/tool/ToolHistory.h"
#include "history/DrawCsv.h"
#include "history/ExportFile.h"
#include "history/ReplaceFile.h"

namespace kelvask {

void AddExportCommand(CLI::App& tool, int& status) {
  auto* command = tool.add_subcommand("export", "Write the stored history as CSV (draw,date,n1,n2,n3,n4,n5)");
  // Static because the callback reads it after this function has returned; for the same reason it
  // needs no capture.
  static std::string file;
  command->add_option("FILE", file, "The CSV file to write (replaced whole), or - for standard output")->required();
  command->footer("One line per draw: the draw index from 0, the date YYYY-MM-DD and the five numbers.\n"
                  "The file is replaced whole or not at all, and only by the stored draws: when the history\n"
                  "cannot be read, nothing is written and the exit code is 1.\n\n"
                  "Examples:\n  kelvask-tool export ~/kelvask-backup.csv\n  kelvask-tool export - | tail -3\n");
  command->callback([&status] {
    const auto stored = OpenToolHistory("export");
    if (!stored) {
      status = kHistoryUnusable;
      return;
    }
    const auto& archive = stored->Store->History().Archive();
    std::string why;
    if (file == "-") {
      // The whole text is built in memory first, then handed over in one piece.
      std::ostringstream text;
      WriteDrawCsv(archive, text);
      why = WriteStandardOutput(text.str());
    } else {
      why = WriteExportFile(archive, file, HistoryFiles(stored->Path));
    }
    if (!why.empty()) {
      std::cerr << "kelvask-tool export: " << why << "; nothing was exported\n";
      status = 1;
      return;
    }
    // The note goes to standard error and is left out when the CSV itself went to standard output.
    if (file != "-") std::cerr << "exported " << archive.size() << " draws to " << file << '\n';
    status = 0;
  });
}

}  // namespace kelvask
