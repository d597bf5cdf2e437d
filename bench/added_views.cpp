// The windows added beside the analyses and archives, over 455 and over 14,280 draws: the
// fairness report (once its simulated figures are in), the walk-forward test (its repeated
// paint: the test itself runs on the first paint after a change), the change history over a
// real history database with a full page of changes, the import preview of a file that
// corrects the newest draw, and the main window. Each is printed as a multiple of a memset of
// the canvas's bytes (bench/ViewSweep.h).

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <thread>

#include "bench/ViewSweep.h"
#include "history/Calendar.h"
#include "history/DrawCsv.h"
#include "history/StoredHistory.h"
#include "statistics/SimulationCache.h"

namespace kelvask {
namespace {

TWindow& OpenByMenu(ShellFixture& f, CommandId item) {
  f.host.ChooseMenuItem(f.Main(), item);
  return f.Active();
}

// A paint never waits for simulated figures: paint again once the cache has them, so that
// the paints measured show every figure.
TWindow& WithSimulatedFigures(TWindow& window) {
  while (window.AwaitsSimulation()) {
    while (SimulationCache::Shared().Busy()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    window.PaintPass(PassKind::Paint, true);
  }
  return window;
}

// History databases in a folder of their own, removed when the benchmarks end: each holds
// its length of history and then sixteen corrections of the newest draw, more than the
// window lists.
class BenchDatabases {
 public:
  BenchDatabases() {
    std::string name = (std::filesystem::temp_directory_path() / "kelvask-bench-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) std::abort();
    folder_ = name;
  }
  ~BenchDatabases() {
    stores_.clear();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  HistoryStore& Of(int draws) {
    auto& stored = stores_[draws];
    if (stored.Store) return *stored.Store;
    stored = OpenStoredHistory((folder_ / ("history-" + std::to_string(draws) + ".sqlite")).string());
    if (!stored.Problem.empty()) std::abort();
    HistoryStore& store = *stored.Store;
    const DrawHistory& wanted = BenchHistoryEndingInBuiltin(draws);
    if (store.History().Archive() != wanted.Archive() &&
        !store.ReplaceArchive(wanted.Archive(), ChangeNote(ChangeKind::Import, "bench.csv")).Stored)
      std::abort();
    const DrawRecord newest = wanted.Recent(kRingSize);
    DrawRecord other = newest;
    other.Numbers[0] = newest.Numbers[0] == 1 ? 2 : 1;  // still ascending: the first number is the least
    if (other.Numbers[0] == other.Numbers[1]) std::abort();
    for (int change = 0; change < 16; ++change)
      if (!store.CommitDraw(kRingSize, change % 2 == 0 ? other : newest).Stored) std::abort();
    return store;
  }

 private:
  std::filesystem::path folder_;
  std::map<int, StoredHistory> stores_;
};

BenchDatabases& Databases() {
  static BenchDatabases databases;
  return databases;
}

// A file of official results in the lotteries' common shape, newest first, as "Import
// Results…" checks it: the history's newest draw corrected and the three before it as they are
// stored, so that the preview reads the same at any length of history.
std::string ResultsFileEndingAt(const DrawHistory& history) {
  std::string csv = "Draw Date,Winning Numbers,Jackpot\n";
  for (int back = 0; back < 4; ++back) {
    const int d = history.TotalDraws() - 1 - back;
    DrawRecord numbers = history.Archive(d);
    if (back == 0) numbers.Numbers[0] = numbers.Numbers[0] == 1 ? 2 : 1;  // ascending still: the first is the least
    const DrawDate date = DateOfDraw(d);
    char line[80];
    std::snprintf(line, sizeof line, "%02d/%02d/%04d,%02d-%02d-%02d-%02d-%02d,\"$100,000\"\n", date.Month, date.Day,
                  date.Year, numbers.Numbers[0], numbers.Numbers[1], numbers.Numbers[2], numbers.Numbers[3],
                  numbers.Numbers[4]);
    csv += line;
  }
  return csv;
}

TWindow& OpenImportPreview(ShellFixture& f) {
  PendingImport pending{"results.csv", f.app.History().Archive(), {}};
  pending.Plan = PlanImport(pending.Before, ResultsFileEndingAt(f.app.History()), {true, {}});
  f.app.Import = std::move(pending);
  f.Main().Command(CommandId::ShowImportPreview);
  f.app.ServeRepaints();
  return f.Active();
}

const std::vector<ViewBench> kViews = {
    {"FairnessReport", [](ShellFixture& f) -> TWindow& { return WithSimulatedFigures(OpenByMenu(f, CommandId::OpenFairnessReport)); }},
    {"WalkForward", [](ShellFixture& f) -> TWindow& { return OpenByMenu(f, CommandId::OpenWalkForward); }},
    {.Name = "ChangeHistory",
     .Open = [](ShellFixture& f) -> TWindow& { return OpenByMenu(f, CommandId::OpenChangeHistory); },
     .Store = [](int draws) -> HistoryStore& { return Databases().Of(draws); }},
    {"ImportPreview", OpenImportPreview},
    {"Main", [](ShellFixture& f) -> TWindow& { return f.Main(); }},
};

}  // namespace
}  // namespace kelvask

int main(int argc, char** argv) { return kelvask::RunViewBenchmarks(argc, argv, kelvask::kViews); }
