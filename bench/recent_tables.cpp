// Paint and immediate-operation costs of the patterns, skipping and random windows, at the
// built-in 455 draws and at a generated history of 14,280 draws, each printed at the end as
// a ratio to a full-canvas clear measured in the same run.

#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/BenchSupport.h"
#include "support/ShellFixture.h"

namespace kelvask {
namespace {

// A running program with one window open from the main window.
struct Session : ShellFixture {
  Session(int draws, CommandId button) : ShellFixture(BenchHistory(draws), TimeOfDay{12, 0, 0, 0}) {
    host.ClickButton(Main(), button);
  }
  TWindow& Window() { return Active(); }
};

// The paint routine over the whole client area, without the erase that precedes it.
void Paint(benchmark::State& state, CommandId button, int drawsToTest) {
  Session s(static_cast<int>(state.range(0)), button);
  if (drawsToTest) s.app.State.DrawsToTest = drawsToTest;
  for (auto _ : state) {
    s.Window().PaintPass(PassKind::Paint, false);
    benchmark::DoNotOptimize(s.Window().Surface().Pixels().data());
  }
}

void Immediate(benchmark::State& state, CommandId button, CommandId command, int drawsToTest) {
  Session s(static_cast<int>(state.range(0)), button);
  if (drawsToTest) s.app.State.DrawsToTest = drawsToTest;
  for (auto _ : state) {
    s.Window().RunInternal(command);
    benchmark::DoNotOptimize(s.Window().Surface().Pixels().data());
  }
}

void BM_PatternsPaint(benchmark::State& state) { Paint(state, CommandId::OpenPatterns, 0); }
void BM_PatternsField(benchmark::State& state) {
  Immediate(state, CommandId::OpenPatterns, CommandId::RedrawPatternField, 0);
}
void BM_SkippingPaint208(benchmark::State& state) { Paint(state, CommandId::OpenSkipping, 1); }
void BM_SkippingPaintAll(benchmark::State& state) { Paint(state, CommandId::OpenSkipping, 6); }
void BM_SkipTable208(benchmark::State& state) {
  Immediate(state, CommandId::OpenSkipping, CommandId::RedrawSkipTable, 1);
}
void BM_SkipTableAll(benchmark::State& state) {
  Immediate(state, CommandId::OpenSkipping, CommandId::RedrawSkipTable, 6);
}
void BM_RandomPaint(benchmark::State& state) { Paint(state, CommandId::OpenRandom, 0); }

BENCHMARK(BM_Clear);
BENCHMARK(BM_PatternsPaint)->Arg(455)->Arg(14280);
BENCHMARK(BM_PatternsField)->Arg(455)->Arg(14280);
BENCHMARK(BM_SkippingPaint208)->Arg(455)->Arg(14280);
BENCHMARK(BM_SkippingPaintAll)->Arg(455)->Arg(14280);
BENCHMARK(BM_SkipTable208)->Arg(455)->Arg(14280);
BENCHMARK(BM_SkipTableAll)->Arg(455)->Arg(14280);
BENCHMARK(BM_RandomPaint)->Arg(455)->Arg(14280);

}  // namespace
}  // namespace kelvask

// The console output, then each run's time as a multiple of the clear's.
int main(int argc, char** argv) {
  using namespace kelvask;
  RatioReporter reporter;
  if (!RunBenchmarks(argc, argv, reporter)) return 1;
  const double clear = reporter.Ns("BM_Clear");
  if (clear <= 0) return 0;
  std::printf("\nRatio to a full-canvas clear (%.1f us; target at most 3.0):\n", clear / 1000.0);
  for (const auto& [name, time] : reporter.Times())
    if (name != "BM_Clear") std::printf("  %-28s %6.2f\n", name.c_str(), time / clear);
  return 0;
}
