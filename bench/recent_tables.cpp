// Paint and immediate-operation costs of the patterns, skipping and random windows, at the
// built-in 455 draws and at a generated history of 14,280 draws, each printed at the end as
// a ratio to a full-canvas clear measured in the same run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "app/catalog/WindowCatalog.h"
#include "shell/AnalyzerApp.h"
#include "shell/HeadlessHost.h"

namespace kelvask {
namespace {

// A deterministic history of `count` valid draws (five different numbers, ascending).
DrawHistory GeneratedHistory(int count) {
  std::vector<DrawRecord> archive;
  archive.reserve(static_cast<std::size_t>(count));
  std::uint32_t seed = 12345;
  for (int d = 0; d < count; ++d) {
    DrawRecord draw;
    int filled = 0;
    while (filled < 5) {
      seed = seed * 134775813u + 1u;
      const auto n = static_cast<std::uint8_t>((static_cast<std::uint64_t>(seed) * 35u >> 32) + 1);
      if (std::find(draw.Numbers.begin(), draw.Numbers.begin() + filled, n) != draw.Numbers.begin() + filled)
        continue;
      draw.Numbers[static_cast<std::size_t>(filled++)] = n;
    }
    std::sort(draw.Numbers.begin(), draw.Numbers.end());
    archive.push_back(draw);
  }
  DrawHistory history;
  std::string problem;
  if (!DrawHistory::FromArchive(std::move(archive), history, problem)) std::fprintf(stderr, "%s\n", problem.c_str());
  return history;
}

const DrawHistory& HistoryOf(int draws) {
  static const DrawHistory builtin = DrawHistory::Builtin();
  static const DrawHistory generated = GeneratedHistory(14280);
  return draws == 455 ? builtin : generated;
}

// A running program with one window open from the main window.
struct Session {
  Session(int draws, int button)
      : store(HistoryOf(draws)), app(store, host, catalog, [] { return TimeOfDay{12, 0, 0, 0}; }) {
    host.Attach(app);
    app.Start();
    host.ClickButton(*app.MainWindow(), button);
  }
  TMainWindow& Window() { return app.ActiveWindow(); }
  HistoryStore store;
  HeadlessHost host;
  WindowCatalog catalog;
  TAnalyzerApp app;
};

void BM_Clear(benchmark::State& state) {
  Canvas canvas;
  for (auto _ : state) {
    canvas.Clear(Colour::LightGray);
    benchmark::DoNotOptimize(canvas.Pixels().data());
  }
}

// The paint routine over the whole client area, without the erase that precedes it.
void Paint(benchmark::State& state, int button, int drawsToTest) {
  Session s(static_cast<int>(state.range(0)), button);
  if (drawsToTest) s.app.State.DrawsToTest = drawsToTest;
  for (auto _ : state) {
    s.Window().PaintPass(PassKind::Paint, false);
    benchmark::DoNotOptimize(s.Window().Surface().Pixels().data());
  }
}

void Immediate(benchmark::State& state, int button, int command, int drawsToTest) {
  Session s(static_cast<int>(state.range(0)), button);
  if (drawsToTest) s.app.State.DrawsToTest = drawsToTest;
  for (auto _ : state) {
    s.Window().RunInternal(command);
    benchmark::DoNotOptimize(s.Window().Surface().Pixels().data());
  }
}

void BM_PatternsPaint(benchmark::State& state) { Paint(state, 1005, 0); }
void BM_PatternsField(benchmark::State& state) { Immediate(state, 1005, RedrawPatternField, 0); }
void BM_SkippingPaint208(benchmark::State& state) { Paint(state, 1008, 1); }
void BM_SkippingPaintAll(benchmark::State& state) { Paint(state, 1008, 6); }
void BM_SkipTable208(benchmark::State& state) { Immediate(state, 1008, RedrawSkipTable, 1); }
void BM_SkipTableAll(benchmark::State& state) { Immediate(state, 1008, RedrawSkipTable, 6); }
void BM_RandomPaint(benchmark::State& state) { Paint(state, 1009, 0); }

BENCHMARK(BM_Clear);
BENCHMARK(BM_PatternsPaint)->Arg(455)->Arg(14280);
BENCHMARK(BM_PatternsField)->Arg(455)->Arg(14280);
BENCHMARK(BM_SkippingPaint208)->Arg(455)->Arg(14280);
BENCHMARK(BM_SkippingPaintAll)->Arg(455)->Arg(14280);
BENCHMARK(BM_SkipTable208)->Arg(455)->Arg(14280);
BENCHMARK(BM_SkipTableAll)->Arg(455)->Arg(14280);
BENCHMARK(BM_RandomPaint)->Arg(455)->Arg(14280);

// The console output, then each run's time as a multiple of the clear's.
class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs)
      if (run.run_type == Run::RT_Iteration) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto clear = times_.find("BM_Clear");
    if (clear == times_.end() || clear->second <= 0) return;
    std::printf("\nRatio to a full-canvas clear (%.1f us; target at most 3.0):\n", clear->second / 1000.0);
    for (const auto& [name, time] : times_)
      if (name != "BM_Clear") std::printf("  %-28s %6.2f\n", name.c_str(), time / clear->second);
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace
}  // namespace kelvask

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  kelvask::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
