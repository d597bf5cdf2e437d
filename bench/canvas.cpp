// The canvas primitives beside a memset of the canvas's bytes (the yardstick of every paint):
// a full-canvas clear, 10,000 short lines, 1,000 texts of 30 characters, 600 short wide
// segments (a trend graph's line) and one test-card render; after the runs each is printed
// as "NAME: R x memset".

#include <benchmark/benchmark.h>

#include <cstdio>
#include <utility>
#include <vector>
#include <string>

#include "app/catalog/TestCard.h"
#include "bench/BenchSupport.h"
#include "shell/Canvas.h"

namespace kelvask {
namespace {

void BM_FullCanvasClear(benchmark::State& state) {
  Canvas canvas;
  for (auto _ : state) {
    canvas.Clear(Colour::LightGray);
    benchmark::DoNotOptimize(canvas.Pixels().data());
  }
}

// The first paint of a new window: a canvas, then the erase of the whole client area.
void BM_NewCanvasErased(benchmark::State& state) {
  for (auto _ : state) {
    Canvas canvas;
    canvas.Draw().BeginPass(PassKind::Paint, true);
    benchmark::DoNotOptimize(canvas.Pixels().data());
  }
}

// A line of 600 segments one pixel wide across and a few pixels up or down, with a pen of 4.
void BM_WideSegments600(benchmark::State& state) {
  Canvas canvas;
  canvas.Draw().BeginPass(PassKind::Paint, false);
  for (auto _ : state) {
    int y = 220;
    for (int x = 7; x < 607; ++x) {
      const int next = y + ((x * 7) % 5 == 0 ? -6 : 1);
      canvas.Draw().DrawLine({x, y}, {x + 1, next}, PenStyle::Solid, 4, Colour::Red);
      y = next < 20 ? 220 : next;
    }
    benchmark::DoNotOptimize(canvas.Pixels().data());
  }
}

void BM_ShortLines10000(benchmark::State& state) {
  Canvas canvas;
  canvas.Draw().BeginPass(PassKind::Paint, false);
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) {
      const int x = (i * 37) % 620, y = (i * 53) % 420;
      const int width = 1 + i % 5;
      const auto style = width == 1 && i % 2 ? PenStyle::Dotted : PenStyle::Solid;
      switch (i % 3) {
        case 0: canvas.Draw().DrawLine({x, y}, {x + 16, y}, style, width, Colour::Purple); break;
        case 1: canvas.Draw().DrawLine({x, y}, {x, y + 16}, style, width, Colour::Green); break;
        default: canvas.Draw().DrawLine({x, y}, {x + 13, y + 9}, style, width, Colour::Red); break;
      }
    }
    benchmark::DoNotOptimize(canvas.Pixels().data());
  }
}

void BM_PutText1000x30(benchmark::State& state) {
  Canvas canvas;
  canvas.Draw().BeginPass(PassKind::Paint, false);
  canvas.Draw().SetTextColour(Colour::Navy);
  const std::string text = "Reg.Factor= -0.16 Cor= -0.0285";
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) canvas.Draw().PutText({(i * 7) % 400, (i * 16) % 424}, text, 30);
    benchmark::DoNotOptimize(canvas.Pixels().data());
  }
}

void BM_TestCard(benchmark::State& state) {
  Canvas canvas;
  for (auto _ : state) {
    DrawTestCard(canvas.Draw());
    benchmark::DoNotOptimize(canvas.Pixels().data());
  }
}

}  // namespace
}  // namespace kelvask

int main(int argc, char** argv) {
  using namespace kelvask;
  RegisterYardstick();
  const std::vector<std::pair<const char*, void (*)(benchmark::State&)>> benches = {
      {"FullCanvasClear", BM_FullCanvasClear}, {"NewCanvasErased", BM_NewCanvasErased},
      {"ShortLines10000", BM_ShortLines10000}, {"PutText1000x30", BM_PutText1000x30},
      {"WideSegments600", BM_WideSegments600}, {"TestCard", BM_TestCard}};
  for (const auto& [name, fn] : benches) WithSpread(benchmark::RegisterBenchmark(name, fn));
  RatioReporter reporter;
  if (!RunBenchmarks(argc, argv, reporter)) return 1;
  std::printf("\n");
  for (const auto& [name, fn] : benches) reporter.PrintRatio(name, name);
  return 0;
}


