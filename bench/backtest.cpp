// The walk-forward test (every rule and window over 14,280 draws, at most 1 s on one core) and
// the report page (at most 3 s, the first one in a program included), each against the time to
// read the same history once from its database. Prints the ratios after the runs.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "app/report/ReportPage.h"
#include "bench/BenchSupport.h"
#include "history/ChangeJournal.h"
#include "history/StoredHistory.h"
#include "statistics/backtest/WalkForward.h"

namespace kelvask {
namespace {

namespace fs = std::filesystem;

// A database holding the 14,280 generated draws, made once, removed at exit.
const std::string& LongDatabase() {
  static const struct Made {
    Made() {
      std::string pattern = (fs::temp_directory_path() / "kelvask-bench-backtest-XXXXXX").string();
      if (mkdtemp(pattern.data()) == nullptr) std::abort();
      folder = pattern;
      path = (folder / "history.sqlite").string();
      auto stored = OpenStoredHistory(path);
      if (!stored.Store->ReplaceArchive(BenchHistory(14280).Archive(), ChangeNote(ChangeKind::Import, "bench")).Stored)
        std::abort();
    }
    ~Made() { fs::remove_all(folder); }
    fs::path folder;
    std::string path;
  } made;
  return made.path;
}

void BM_ReadHistory(benchmark::State& state) {
  const std::string& path = LongDatabase();
  for (auto _ : state) {
    auto stored = OpenStoredHistory(path);
    benchmark::DoNotOptimize(stored.Store->History().TotalDraws());
  }
}
BENCHMARK(BM_ReadHistory)->Unit(benchmark::kMillisecond);

void BM_WalkForward(benchmark::State& state) {
  const auto& archive = BenchHistory(14280).Archive();
  for (auto _ : state) {
    WalkForwardTest test;
    std::string problem;
    if (!RunWalkForward(archive, kDefaultWalkStart, test, problem)) state.SkipWithError(problem.c_str());
    benchmark::DoNotOptimize(test.BestAdjustedP);
  }
}
BENCHMARK(BM_WalkForward)->Unit(benchmark::kMillisecond);

// The chance references' simulations are kept for the rest of the program, so the first
// report (registered first, one run) pays for them and the later ones do not.
void BM_Report(benchmark::State& state) {
  const DrawHistory& history = BenchHistory(14280);
  for (auto _ : state) {
    std::string html, error;
    if (!BuildReportPage({history, "14,280 generated draws"}, 1, {}, html, error)) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(html.size());
  }
}
BENCHMARK(BM_Report)->Name("BM_ReportFirstTime")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Report)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvask

int main(int argc, char** argv) {
  kelvask::RatioReporter reporter;
  if (!kelvask::RunBenchmarks(argc, argv, reporter)) return 1;
  // Every benchmark here reports in milliseconds.
  const double read = reporter.Ns("BM_ReadHistory");
  const auto report = [&](const char* name, const char* what, double limitMs) {
    const double ms = reporter.Ns(name);
    if (ms == 0 || read == 0) return;
    std::printf("%-34s %7.1f ms = %5.1f x reading the history once (%.2f ms); limit %.0f ms: %s\n", what, ms,
                ms / read, read, limitMs, ms <= limitMs ? "met" : "MISSED");
  };
  report("BM_WalkForward", "walk-forward test, 14,280 draws", 1000);
  report("BM_ReportFirstTime/iterations:1", "report page, first in a program", 3000);
  report("BM_Report", "report page, 14,280 draws", 3000);
  return 0;
}
