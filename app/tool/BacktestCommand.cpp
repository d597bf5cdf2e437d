/*
 * Adds the backtest subcommand, which plays the walk-forward test over a chosen history and prints
 * the figures as text or JSON. Parsing fills a shared argument record, then the callback runs the
 * test and stores the exit status in the caller's variable. Results go to standard output and a
 * refused start draw to standard error, so JSON output can be piped on.
 */
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/tool/Commands.h"
#include "app/tool/HistoryChoice.h"
#include "app/tool/OptionChecks.h"
#include "history/Calendar.h"
#include "statistics/backtest/WalkForwardText.h"

namespace kelvask {
namespace {

struct BacktestArgs {
  std::string History;
  // A draw index counted from 0, not a number of draws.
  int From = kDefaultWalkStart;
  bool Json = false;
};

// Needs at least one result, since the best one is looked up by index. A rule without a window
// gets null, so the key is present in each result.
nlohmann::json JsonOf(const WalkForwardTest& test, const ChosenHistory& chosen) {
  nlohmann::json results = nlohmann::json::array();
  for (const WalkResult& r : test.Results) {
    results.push_back({{"rule", WalkRuleName(r.Rule)},
                       {"window", r.Window ? nlohmann::json(*r.Window) : nlohmann::json(nullptr)},
                       {"tested", r.Tested},
                       {"mean", r.Mean},
                       {"interval", {r.Low, r.High}},
                       {"histogram", r.Histogram},
                       {"expected_histogram", r.Expected},
                       {"p", r.P}});
  }
  const WalkResult& best = test.Results[test.Best];
  return {{"history", chosen.Name},
          {"draws", test.Draws},
          {"from", test.From},
          {"chance_mean", kChanceMeanMatches},
          {"results", results},
          {"best_rule", WalkRuleName(best.Rule)},
          {"best_window", best.Window ? nlohmann::json(*best.Window) : nlohmann::json(nullptr)},
          {"best_p", best.P},
          {"pairs", test.Results.size()},
          {"adjustment", kBestAdjustment},
          {"best_adjusted_p", test.BestAdjustedP}};
}

int Backtest(const BacktestArgs& args) {
  ChosenHistory chosen;
  std::string error;
  // Any nonzero value is passed on unchanged as the exit status.
  if (const int failed = ChooseHistoryOrSay(args.History, "backtest", chosen)) return failed;
  WalkForwardTest test;
  // Whether the start draw suits the history can be judged only now that the history is loaded;
  // the option's own check sees just the typed text.
  if (!RunWalkForward(chosen.History.Archive(), args.From, test, error)) {
    std::cerr << "kelvask-tool backtest: --from: " << error << '\n';
    return 2;
  }
  if (args.Json) {
    std::cout << JsonOf(test, chosen).dump(2) << '\n';
    return 0;
  }
  std::cout << WalkVerdict(test) << "\n\n"
            << "Walk-forward test on " << chosen.Description << ", " << test.Draws << " draws.\n"
            << "Every rule picks five numbers for each draw from draw " << test.From << " (" << DateText(test.From)
            << ") to draw " << test.Draws - 1 << ",\nfrom the draws before it only. A fair machine's draws match "
            << "any pick 0.714 times a draw (5 x 5/35);\nthe 'chance' row gives how many draws it would give "
            << "each count of matches.\np: how often a fair machine gives a mean at least this high.\n\n"
            << WalkTable(test) << '\n'
            << WalkBestLine(test) << '\n';
  return 0;
}

}  // namespace

void AddBacktestCommand(CLI::App& tool, int& status) {
  // Shared because the options write into this record, and the callback reads it, after this
  // function has returned. A local record would be gone by then.
  auto args = std::make_shared<BacktestArgs>();
  auto* command = tool.add_subcommand(
      "backtest", "Walk-forward test: how each picking rule would have done on every draw, beside chance");
  AddHistoryOption(*command, args->History);
  command->add_option("--from", args->From,
                      "The first draw to test, a draw index; every draw after it is tested too (default 208)")
      ->capture_default_str()
      ->check(WholeNumberCheck());
  command->add_flag("--json", args->Json, "Print the figures as JSON instead of words");
  command->footer(
      "Rules: hot and cold (the 5 numbers drawn most and least often in the window), trend (the 5\n"
      "highest Reg.Factors in the window), each on windows 208, 104, 52, 26 and 13; overdue (the 5\n"
      "highest 'OVERDUE' ratings), repeat (the numbers of the draw before) and random (the random-set\n"
      "generator, seeded from the draw index). Ties go to the smaller number. A windowed rule starts\n"
      "where its window has enough draws before it.\n\n"
      "Examples:\n  kelvask-tool backtest\n  kelvask-tool backtest --history twin:7 --json\n"
      "  kelvask-tool backtest --from 300 --history results.csv\n");
  // The record is captured by value, which keeps it alive with the command. The status is captured
  // by reference, so the caller's variable must still exist when the command line is parsed.
  command->callback([args, &status] { status = Backtest(*args); });
}

}  // namespace kelvask
