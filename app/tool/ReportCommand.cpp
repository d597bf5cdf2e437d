/*
 * Builds the HTML report on the chosen history and writes it to a file or to standard output. The
 * page is first built whole in memory, with progress shown on the terminal, and only then is the
 * output touched, so a failed build leaves an earlier report in place. Messages go to standard
 * error, which keeps standard output free for the page itself.
 */
#include <unistd.h>

#include <chrono>
#include <iostream>

#include "app/tool/Commands.h"
#include "app/tool/HistoryChoice.h"
#include "app/tool/OptionChecks.h"
#include "app/report/ReportPage.h"
#include "app/tool/WholeFile.h"
#include "history/ReplaceFile.h"

namespace kelvask {
namespace {

// BlindSeed holds the default of 1 that the option's help names; the two must be changed together.
struct ReportArgs {
  std::string Out, History;
  std::uint64_t BlindSeed = 1;
};

// One line on the terminal, rewritten in place, once the work has taken more than a second.
class ProgressLine {
 public:
  void Show(const std::string& doing, int done, int total) {
    // Stays silent when standard error is not a terminal, so logs get no control codes, and during
    // the first second, so quick work shows nothing.
    if (!isatty(STDERR_FILENO) || std::chrono::steady_clock::now() - start_ < std::chrono::seconds(1)) return;
    // The carriage return goes back to the start of the line and the escape code clears what
    // follows the text, so a shorter message leaves no remains of a longer one.
    std::cerr << "\rkelvask-tool report: " << doing << " (" << done << " of " << total << ")\x1b[K" << std::flush;
    shown_ = true;
  }
  // Clears the line only if one was shown, so quiet runs write no control codes.
  ~ProgressLine() {
    if (shown_) std::cerr << "\r\x1b[K" << std::flush;
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  bool shown_ = false;
};

int Report(const ReportArgs& args) {
  ChosenHistory chosen;
  std::string error;
  if (const int failed = ChooseHistoryOrSay(args.History, "report", chosen)) return failed;
  std::string html;
  {
    // Lives in a block of its own, so that after a successful build the line is erased before
    // anything is written or reported below.
    ProgressLine progress;
    // A null pointer in place of the changes tells a history without a journal from a stored one
    // with no changes. The pointer leads into chosen, which outlives the building of the page.
    const ReportHistory about{chosen.History, chosen.Description, chosen.Stored ? &chosen.Changes : nullptr,
                              chosen.ChangeCount, chosen.Name};
    if (!BuildReportPage(about, args.BlindSeed,
                         [&progress](const std::string& doing, int done, int total) { progress.Show(doing, done, total); },
                         html, error)) {
      std::cerr << "kelvask-tool report: " << error << '\n';
      return 1;
    }
  }
  // Returns without the closing "wrote the report" message, which is meant for files.
  if (args.Out == "-") {
    if (const std::string why = WriteStandardOutput(html); !why.empty()) {
      std::cerr << "kelvask-tool report: " << why << '\n';
      return 1;
    }
    return 0;
  }
  if (!WriteWholeFile(args.Out, [&html](std::ostream& out) { out << html; }, error)) {
    std::cerr << "kelvask-tool report: " << error << '\n';
    return 1;
  }
  std::cerr << "wrote the report on " << chosen.Description << " to " << args.Out << '\n';
  return 0;
}

}  // namespace

void AddReportCommand(CLI::App& tool, int& status) {
  // The callback's copy of this pointer keeps the values alive until the command runs.
  auto args = std::make_shared<ReportArgs>();
  auto* command = tool.add_subcommand(
      "report", "Write one self-contained HTML page: the history, the views, the walk-forward test, a blind test");
  command->add_option("--out", args->Out, "The HTML file to write (replaced whole), or - for standard output, e.g. --out report.html")->required();
  AddHistoryOption(*command, args->History);
  // SeedCheck sees the text before it is converted, so "-1" is refused instead of wrapping to a
  // huge seed.
  command->add_option("--blind-seed", args->BlindSeed, "Seed of the blind test's twins, shuffle and stretch of draws (default 1)")
      ->check(SeedCheck());
  command->footer(
      "The page needs nothing but itself: the pictures are inside it, it loads nothing from any\n"
      "other file or host and runs no script, so it can be mailed or archived as it is.\n\n"
      "Examples:\n  kelvask-tool report --out report.html\n"
      "  kelvask-tool report --history twin:7 --out twin-report.html\n");
  command->callback([args, &status] { status = Report(*args); });
}

}  // namespace kelvask
