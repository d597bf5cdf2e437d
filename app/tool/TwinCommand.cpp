/*
 * Generates a fair machine's draw history from a seed and writes it as CSV. AddTwinCommand
 * registers the options and a callback that runs Twin during parsing, and Twin's return value
 * becomes the exit status. Twin settles the number of draws first, then builds the archive, then
 * writes it to standard output or to a file. Its messages go to standard error, so CSV piped from
 * standard output holds nothing else.
 */
#include <iostream>
#include <optional>

#include "app/tool/Commands.h"
#include "app/tool/OptionChecks.h"
#include "app/tool/ToolHistory.h"
#include "app/tool/WholeFile.h"
#include "history/DrawCsv.h"
#include "statistics/TwinHistory.h"

namespace kelvask {
namespace {

struct TwinArgs {
  std::uint64_t Seed = 0;
  std::optional<int> Draws;
  std::string Out;
};

int Twin(const TwinArgs& args) {
  int draws = args.Draws.value_or(0);
  // The stored history is opened only when --draws is left out, so an explicit count works even
  // where the database cannot be used.
  if (!args.Draws) {
    const auto stored = OpenToolHistory("twin");  // names the reason when it cannot be used
    if (!stored) return kHistoryUnusable;
    draws = stored->Store->History().TotalDraws();
  }
  // A count taken from the store is checked too. Draws are numbered from 0, so 14281 draws end
  // with draw 14280.
  if (draws < kRingSize || draws > kLastDefinedDraw + 1) {
    std::cerr << "kelvask-tool twin: --draws must lie in " << kRingSize << ".." << kLastDefinedDraw + 1
              << " (a history holds at least 208 draws and the draw calendar ends with draw " << kLastDefinedDraw
              << "), not " << draws << '\n';
    return 2;
  }
  const auto archive = TwinArchive(args.Seed, draws);
  if (args.Out == "-") {
    WriteDrawCsv(archive, std::cout);
    return std::cout.flush() ? 0 : 1;
  }
  std::string error;
  if (!WriteWholeFile(args.Out, [&archive](std::ostream& out) { WriteDrawCsv(archive, out); }, error)) {
    std::cerr << "kelvask-tool twin: " << error << '\n';
    return 1;
  }
  std::cerr << "wrote " << draws << " draws of a fair machine (seed " << args.Seed << ") to " << args.Out << '\n';
  return 0;
}

}  // namespace

void AddTwinCommand(CLI::App& tool, int& status) {
  // Parsing fills these fields after this function has returned; the callback's copy of the
  // pointer keeps them alive until then.
  auto args = std::make_shared<TwinArgs>();
  auto* command = tool.add_subcommand(
      "twin", "Write a fair machine's history (five different numbers a draw) on the real draw calendar, as CSV");
  command->add_option("--seed", args->Seed, "The fair machine's seed, a whole number; the same seed gives the same draws")
      ->required()
      ->check(SeedCheck());
  command->add_option("--draws", args->Draws, "How many draws, 208..14281 (default: as many as the stored history holds)")
      ->check(WholeNumberCheck());
  command->add_option("--out", args->Out, "The CSV file to write (replaced whole), or - for standard output")->required();
  command->footer(
      "The file is in the import format (draw,date,n1,n2,n3,n4,n5), so every command that takes\n"
      "--history FILE.csv reads it, and kelvask-tool import --replace stores it.\n\n"
      "Examples:\n  kelvask-tool twin --seed 7 --out twin7.csv\n"
      "  kelvask-tool twin --seed 7 --draws 14281 --out - | tail -1\n");
  command->callback([args, &status] { status = Twin(*args); });
}

}  // namespace kelvask
