// The canvas primitives: a full-canvas clear (the unit the views' paints are measured in),
// 10,000 short lines, 1,000 texts of 30 characters and one test-card render, which also
// reports its time as a multiple of a clear (`per_clear`, to stay under 3).

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "app/catalog/TestCard.h"
#include "bench/BenchSupport.h"
#include "shell/Canvas.h"

namespace kelvask {
namespace {

// Seconds per call of fn, the best of several timed batches.
template <typename Fn>
double SecondsPerCall(Fn fn, int batch) {
  double best = 1e9;
  for (int round = 0; round < 7; ++round) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < batch; ++i) fn();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count() / batch);
  }
  return best;
}

BENCHMARK(BM_Clear)->Name("BM_FullCanvasClear");

void BM_ShortLines10000(benchmark::State& state) {
  Canvas canvas;
  canvas.BeginPass(PassKind::Paint, false);
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) {
      const int x = (i * 37) % 620, y = (i * 53) % 420;
      const int width = 1 + i % 5;
      const auto style = width == 1 && i % 2 ? PenStyle::Dotted : PenStyle::Solid;
      switch (i % 3) {
        case 0: canvas.DrawLine(x, y, x + 16, y, style, width, Colour::Purple); break;
        case 1: canvas.DrawLine(x, y, x, y + 16, style, width, Colour::Green); break;
        default: canvas.DrawLine(x, y, x + 13, y + 9, style, width, Colour::Red); break;
      }
    }
    benchmark::DoNotOptimize(canvas.Pixels().data());
  }
}
BENCHMARK(BM_ShortLines10000);

void BM_PutText1000x30(benchmark::State& state) {
  Canvas canvas;
  canvas.BeginPass(PassKind::Paint, false);
  canvas.SetTextColour(Colour::Navy);
  const std::string text = "Reg.Factor= -0.16 Cor= -0.0285";
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) canvas.PutText((i * 7) % 400, (i * 16) % 424, text, 30);
    benchmark::DoNotOptimize(canvas.Pixels().data());
  }
}
BENCHMARK(BM_PutText1000x30);

void BM_TestCard(benchmark::State& state) {
  Canvas canvas;
  for (auto _ : state) {
    DrawTestCard(canvas);
    benchmark::DoNotOptimize(canvas.Pixels().data());
  }
  const double clear = SecondsPerCall([&] { canvas.Clear(Colour::LightGray); benchmark::ClobberMemory(); }, 200);
  const double card = SecondsPerCall([&] { DrawTestCard(canvas); benchmark::ClobberMemory(); }, 50);
  state.counters["per_clear"] = card / clear;
}
BENCHMARK(BM_TestCard);

}  // namespace
}  // namespace kelvask
