#include <fstream>
#include <iostream>

#include "app/tool/Commands.h"
#include "app/tool/ToolHistory.h"
#include "history/DrawCsv.h"

namespace kelvask {
namespace {

constexpr std::size_t kShownErrors = 100;

struct ImportArgs {
  std::string File;
  bool Replace = false;
};

int Import(const ImportArgs& args) {
  std::ifstream file;
  if (args.File != "-") {
    file.open(args.File, std::ios::binary);
    if (!file) {
      std::cerr << "kelvask-tool import: cannot read " << args.File << '\n';
      return 1;
    }
  }
  std::istream& in = args.File == "-" ? std::cin : file;
  auto stored = OpenToolHistory("import");
  const auto plan = PlanImport(stored.Store->History().Archive(), in, args.Replace);
  if (in.bad()) {
    std::cerr << "kelvask-tool import: reading " << args.File << " failed\n";
    return 1;
  }
  if (!plan.Errors.empty()) {
    // "FILE: line N: reason", as compilers name a place, so the file is named with each line.
    const std::string name = args.File == "-" ? "standard input" : args.File;
    for (std::size_t i = 0; i < plan.Errors.size() && i < kShownErrors; ++i)
      std::cerr << name << ": " << plan.Errors[i] << '\n';
    if (plan.Errors.size() > kShownErrors)
      std::cerr << "... and " << plan.Errors.size() - kShownErrors << " more bad lines\n";
    std::cerr << "kelvask-tool import: nothing was imported\n";
    return 1;
  }
  if (plan.Added > 0 || plan.Corrected > 0) {
    auto result = stored.Store->ReplaceArchive(
        plan.Archive, ChangeNote(ChangeKind::Import, args.File == "-" ? "standard input" : args.File, plan.Lines));
    if (!result.Stored) {
      std::cerr << "kelvask-tool import: " << result.Reason << "\nnothing was imported\n";
      return 1;
    }
  }
  std::cout << "imported " << plan.Added << " new draws, corrected " << plan.Corrected << ", unchanged "
            << plan.Unchanged << "; the history holds " << stored.Store->History().TotalDraws() << " draws\n";
  return 0;
}

}  // namespace

void AddImportCommand(CLI::App& tool, int& status) {
  static ImportArgs args;
  auto* command = tool.add_subcommand(
      "import", "Add draws from a CSV file (draw,date,n1,n2,n3,n4,n5; the date column may be left out)");
  command->add_option("FILE", args.File, "The CSV file to read, or - for standard input")->required();
  command->add_flag("--replace", args.Replace,
                    "Let rows correct draws that are already stored (without it they must match)");
  command->footer("Rows of stored draws must match them; new draws must follow the newest one without gaps.\n"
                  "Every line is checked first: a bad line is reported as 'line N: reason' and nothing is\n"
                  "imported.\n\n"
                  "Examples:\n  kelvask-tool import results.csv\n  kelvask-tool import --replace corrected.csv\n");
  command->callback([&status] { status = Import(args); });
}

}  // namespace kelvask
