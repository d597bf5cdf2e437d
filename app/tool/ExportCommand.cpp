#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/tool/Commands.h"
#include "app/tool/ToolHistory.h"
#include "history/DrawCsv.h"

namespace kelvask {

void AddExportCommand(CLI::App& tool, int& status) {
  auto* command = tool.add_subcommand("export", "Write the stored history as CSV (draw,date,n1,n2,n3,n4,n5)");
  static std::string file;
  command->add_option("FILE", file, "The CSV file to write (replaced whole), or - for standard output")->required();
  command->footer("One line per draw: the draw index from 0, the date YYYY-MM-DD and the five numbers.\n\n"
                  "Examples:\n  kelvask-tool export ~/kelvask-backup.csv\n  kelvask-tool export - | tail -3\n");
  command->callback([&status] {
    const auto stored = OpenToolHistory("export");
    const auto& archive = stored.Store->History().Archive();
    if (file == "-") {
      WriteDrawCsv(archive, std::cout);
      std::cout.flush();
      status = std::cout ? 0 : 1;
      return;
    }
    // Written beside the target and renamed over it, so an old export is never half replaced.
    const std::string partial = file + ".partial";
    {
      std::ofstream out(partial, std::ios::binary | std::ios::trunc);
      if (out) WriteDrawCsv(archive, out);
      out.flush();
      if (!out) {
        std::cerr << "kelvask-tool export: cannot write " << partial << '\n';
        std::remove(partial.c_str());
        status = 1;
        return;
      }
    }
    if (std::rename(partial.c_str(), file.c_str()) != 0) {
      std::cerr << "kelvask-tool export: cannot replace " << file << '\n';
      std::remove(partial.c_str());
      status = 1;
      return;
    }
    std::cerr << "exported " << archive.size() << " draws to " << file << '\n';
    status = 0;
  });
}

}  // namespace kelvask
