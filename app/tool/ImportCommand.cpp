/*
 * Brings the rows of a CSV file into the stored history. The text is read first, then planned
 * against the current draws, and a summary of the plan is printed whether or not it has errors.
 * Only a plan without errors, outside a dry run, goes on to replace the archive, so one bad line
 * keeps all the others out too. Problems with the file, its lines or the storing end with 1, an
 * unusable history with its own code.
 */
#include <filesystem>
#include <iostream>
#include <optional>

#include "app/tool/Commands.h"
#include "app/tool/ToolHistory.h"
#include "history/DrawCsv.h"
#include "history/ImportFile.h"
#include "history/ImportSummary.h"

namespace kelvask {
namespace {

// Limits the bad lines printed, not those counted: 250 errors give 100 lines and then "... and 150
// more bad lines".
constexpr std::size_t kShownErrors = 100;

// File may be "-" for standard input. Without Replace, a row that differs from its stored draw is
// an error; Columns stays empty unless the user names the columns.
struct ImportArgs {
  std::string File;
  bool Replace = false;
  bool DryRun = false;
  std::string Columns;
};

// No history is stored yet (neither the database nor a journal of one): a dry run then reads
// against the built-in draws the history would start from, and creates nothing.
bool NoHistoryStoredYet() {
  // Looks at the paths without opening anything, since opening could create the database that a
  // dry run must not leave behind.
  const auto location = FindHistoryLocation();
  if (location.Path.empty()) return false;  // opening names what is missing
  std::error_code failed;
  // symlink_status looks at a link itself, so a dangling link counts as something stored. With the
  // error code it does not throw: a path that cannot be examined gets a type other than not_found,
  // and the normal opening then reports the trouble.
  const auto database = std::filesystem::symlink_status(location.Path, failed);
  const auto journal = std::filesystem::symlink_status(location.Path + "-journal", failed);
  return database.type() == std::filesystem::file_type::not_found &&
         journal.type() == std::filesystem::file_type::not_found;
}

int Import(const ImportArgs& args) {
  const auto read = ReadImportFile(args.File);
  if (!read.Problem.empty()) {
    std::cerr << "kelvask-tool import: " << read.Problem << "\nnothing was imported\n";
    return 1;
  }
  // Stays empty only in a dry run with nothing stored; every other path either fills it or
  // returns.
  std::optional<StoredHistory> opened;
  std::vector<DrawRecord> current;
  if (args.DryRun && NoHistoryStoredYet()) {
    current = DrawHistory::Builtin().Archive();
  } else {
    opened = OpenToolHistory("import");
    if (!opened) return kHistoryUnusable;
    current = opened->Store->History().Archive();
  }
  // Taken before planning, so the summary can compare the plan with the number of draws held until
  // now.
  const int before = static_cast<int>(current.size());
  const auto plan = PlanImport(current, read.Text, {args.Replace, args.Columns});
  for (const auto& line : ImportSummaryLines(plan, before)) std::cout << line << '\n';
  if (!plan.Errors.empty()) {
    // "FILE: line N: reason", as compilers name a place, so the file is named with each line.
    const std::string name = args.File == "-" ? "standard input" : args.File;
    // Puts the summary ahead of the error lines where both streams end up in the same place.
    std::cout.flush();
    for (std::size_t i = 0; i < plan.Errors.size() && i < kShownErrors; ++i)
      std::cerr << name << ": " << plan.Errors[i] << '\n';
    if (plan.Errors.size() > kShownErrors)
      std::cerr << "... and " << plan.Errors.size() - kShownErrors << " more bad lines\n";
    std::cerr << "kelvask-tool import: nothing was imported\n";
    return 1;
  }
  if (args.DryRun) {
    std::cout << "dry run: nothing was changed\n";
    return 0;
  }
  // Holds a value here, because the one path that leaves it empty is a dry run, which has returned
  // above.
  auto& stored = *opened;
  // Importing a file whose rows are all stored already changes nothing, so no replacement is made
  // and no change is noted; the closing line then reports 0 new and 0 corrected.
  if (plan.Added > 0 || plan.Corrected > 0) {
    // Hands over the complete archive that results from the plan, not just the file's rows. The
    // note names the source in the same way as the error lines do.
    auto result = stored.Store->ReplaceArchive(
        plan.Archive, ChangeNote(ChangeKind::Import, args.File == "-" ? "standard input" : args.File, plan.Lines));
    if (!result.Stored) {
      std::cerr << "kelvask-tool import: " << result.Reason << "\nnothing was imported\n";
      return 1;
    }
  }
  // The total is read from the store after the replacement, so it includes the draws just added.
  std::cout << "imported " << plan.Added << " new draws, corrected " << plan.Corrected << ", unchanged "
            << plan.Unchanged << "; the history holds " << stored.Store->History().TotalDraws() << " draws\n";
  return 0;
}

}  // namespace

void AddImportCommand(CLI::App& tool, int& status) {
  // Static because the options write into it and the callback reads it during parsing, after this
  // function has returned. The status is captured by reference and must outlive the parsing as
  // well.
  static ImportArgs args;
  auto* command = tool.add_subcommand(
      "import", "Add official results or an export from a CSV file (a date and five numbers per row, any common shape)");
  command->add_option("FILE", args.File, "The CSV file to read, or - for standard input")->required();
  command->add_flag("--replace", args.Replace,
                    "Let rows correct draws that are already stored (without it they must match)");
  command->add_flag("--dry-run", args.DryRun, "Show what the import would do and change nothing");
  command->add_option("--columns", args.Columns,
                      "The columns in file order, when they cannot be found: date, numbers (one field), n1..n5, "
                      "draw or - to skip (e.g. -,date,numbers)");
  command->footer(
      "Each row holds a date (1997-02-17, 02/17/1997 or Monday February 17, 1997) and the five numbers, as five\n"
      "fields or one (\"08-15-16-23-25\"), separated by commas, semicolons or tabs, with or without a header;\n"
      "rows may come in any order. The draw is found from the date. This program's export\n"
      "(draw,date,n1,n2,n3,n4,n5) reads as well. Rows of stored draws must match them; new draws must follow\n"
      "the newest one without gaps. Every line is checked first: a bad line is reported as 'line N: reason'\n"
      "and nothing is imported.\n\n"
      "Examples:\n  kelvask-tool import results.csv\n  kelvask-tool import --dry-run results.csv\n"
      "  kelvask-tool import --replace corrected.csv\n  kelvask-tool import --columns -,date,numbers,- results.csv\n");
  command->callback([&status] { status = Import(args); });
}

}  // namespace kelvask
