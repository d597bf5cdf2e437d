#pragma once
// The view benchmarks' common course: every view named in a table is opened in a running
// program over 455 and over 14,280 draws; a sweep over every tested number and every window
// of draws the view's picture depends on finds the slowest of them, and that one is then
// measured by Google Benchmark as the window's full paint: the erase of its area, then all its
// drawing, as when it opens or is uncovered. After the runs each view is printed as "NAME/455: R x memset"
// and "NAME/14280: R x memset", and its growth from 455 to 14,280 draws as "NAME: G x from
// 455 to 14280 draws". Targets: R at most 3, G at most 1.1.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchSupport.h"
#include "statistics/SimulationCache.h"
#include "support/ShellFixture.h"

namespace kelvask {

struct ViewBench {
  const char* Name;
  // Opens the view in a program just started; returns its window.
  std::function<TWindow&(ShellFixture&)> Open;
  bool ByNumber = false;  // the picture depends on `TestedNumber` 1..35
  bool ByWindow = false;  // ... and on `DrawsToTest` 1..6
  CommandId Immediate = CommandId::None;  // an immediate operation (RunInternal) timed instead of the paint
  // The windows of draws swept when ByWindow: a window whose picture differs between the two
  // lengths is measured apart from those whose picture is the same, and `Note` says why.
  int FirstWindow = 1, LastWindow = 6;
  const char* Note = nullptr;  // printed after the growth
  // The store the program runs over, kept by the caller (a history database); when empty,
  // a store in memory of BenchHistoryEndingInBuiltin(draws).
  std::function<HistoryStore&(int draws)> Store = nullptr;
  // Its picture shows simulated figures: after each change of selection the view is painted
  // until the simulations it asked for are in, so that every paint measured shows them.
  bool Simulated = false;
};

namespace sweep {

struct Case {
  int Number = 1, Window = 1;
};

struct Session {
  Session(const ViewBench& view, int draws)
      : own(view.Store ? std::make_unique<ShellFixture>(view.Store(draws), kTime)
                       : std::make_unique<ShellFixture>(BenchHistoryEndingInBuiltin(draws), kTime)),
        fixture(*own), window(&view.Open(fixture)), immediate(view.Immediate), simulated(view.Simulated) {}
  void Set(Case c) {
    fixture.app.State.TestedNumber = c.Number;
    fixture.app.State.DrawsToTest = c.Window;
    for (auto& cache = SimulationCache::Shared(); simulated;) {
      window->PaintPass(PassKind::Paint, true);
      if (!cache.Busy()) return;
      while (cache.Busy()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // A paint that draws: the window has not changed since its last one, which would
  // otherwise leave its picture as it is.
  void Run() {
    if (immediate != CommandId::None) {
      window->ForgetPicture();  // else an operation over the current picture draws nothing
      window->RunInternal(immediate);
      return;
    }
    window->ForgetPicture();
    window->PaintPass(PassKind::Paint, true);
  }
  static constexpr TimeOfDay kTime{12, 0, 0, 0};
  std::unique_ptr<ShellFixture> own;
  ShellFixture& fixture;
  TWindow* window;
  CommandId immediate;
  bool simulated;
};

// The slowest case of the view, each case timed as the best of a few short batches.
inline Case SlowestCase(const ViewBench& view, Session& session) {
  std::vector<Case> cases;
  for (int number = 1; number <= (view.ByNumber ? 35 : 1); ++number)
    for (int window = view.ByWindow ? view.FirstWindow : 1; window <= (view.ByWindow ? view.LastWindow : 1); ++window)
      cases.push_back({number, window});
  if (cases.size() == 1) {
    if (!view.ByNumber) cases.front().Number = session.fixture.app.State.TestedNumber;
    if (!view.ByWindow) cases.front().Window = session.fixture.app.State.DrawsToTest;
    return cases.front();
  }
  Case slowest = cases.front();
  double worst = -1;
  for (const Case& c : cases) {
    session.Set(c);
    session.Run();
    double best = 1e30;
    for (int batch = 0; batch < 5; ++batch) {
      const auto start = std::chrono::steady_clock::now();
      for (int i = 0; i < 8; ++i) session.Run();
      best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    if (best > worst) worst = best, slowest = c;
  }
  return slowest;
}

inline std::string NameOf(const ViewBench& view, int draws) { return std::string(view.Name) + "/" + std::to_string(draws); }

}  // namespace sweep

// Registers the yardstick and the slowest case of every view at both lengths, runs what the
// command line selects, and prints the ratios and growths.
inline int RunViewBenchmarks(int argc, char** argv, const std::vector<ViewBench>& views) {
  RegisterYardstick();
  for (const ViewBench& view : views) {
    for (int draws : {455, 14280}) {
      // The session and its sweep are made when the benchmark first runs, so that a filter
      // that leaves the view out costs nothing.
      struct Prepared {
        std::unique_ptr<sweep::Session> Session;
        sweep::Case Slowest;
      };
      auto prepared = std::make_shared<Prepared>();
      WithSpread(benchmark::RegisterBenchmark(sweep::NameOf(view, draws).c_str(), [&view, draws, prepared](benchmark::State& state) {
        if (!prepared->Session) {
          prepared->Session = std::make_unique<sweep::Session>(view, draws);
          prepared->Slowest = sweep::SlowestCase(view, *prepared->Session);
        }
        sweep::Session& s = *prepared->Session;
        s.Set(prepared->Slowest);
        for (auto _ : state) {
          s.Run();
          benchmark::DoNotOptimize(s.window->Surface().Pixels().data());
        }
        state.SetLabel("number " + std::to_string(prepared->Slowest.Number) + ", window " +
                       std::to_string(prepared->Slowest.Window));
      }));
    }
  }
  RatioReporter reporter;
  if (!RunBenchmarks(argc, argv, reporter)) return 1;
  std::printf("\n");
  for (const ViewBench& view : views)
    for (int draws : {455, 14280}) reporter.PrintRatio(sweep::NameOf(view, draws), sweep::NameOf(view, draws));
  for (const ViewBench& view : views) {
    const auto shortRuns = reporter.Of(sweep::NameOf(view, 455)), longRuns = reporter.Of(sweep::NameOf(view, 14280));
    if (shortRuns.Runs == 0 || longRuns.Runs == 0) continue;
    std::printf("%s: %.2f x from 455 to 14280 draws", view.Name, longRuns.Median / shortRuns.Median);
    if (view.Note) std::printf(" (%s)", view.Note);
    std::printf("\n");
  }
  return 0;
}

}  // namespace kelvask
