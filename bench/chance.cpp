// What "Show What Chance Gives" adds to the paint of each window with a Chance menu, over a
// generated history of 14,280 draws (and the selection of its view's default, the frequency
// chart counting all of them, the skip table since the first draw): every window's full paint
// with the reference off and on, once the simulated ranges are kept. After the runs a table
// gives the difference in milliseconds. Target: at most 5 ms for each window.
// FirstPaintWhileSimulating measures the paint that asks for a range not yet simulated: it
// starts the simulation and does not wait for it.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "bench/BenchSupport.h"
#include "statistics/SimulationCache.h"
#include "support/ShellFixture.h"

namespace kelvask {
namespace {

struct ChanceView {
  const char* Name;
  std::vector<CommandId> Path;  // the buttons from the main window
};

const ChanceView kViews[] = {
    {"Frequency", {CommandId::OpenFrequency}},
    {"Regression", {CommandId::OpenRegression}},
    {"Conjunction", {CommandId::OpenConjunction}},
    {"Overdue", {CommandId::OpenOverdue}},
    {"Patterns", {CommandId::OpenPatterns}},
    {"Skipping", {CommandId::OpenSkipping}},
    {"Random", {CommandId::OpenRandom}},
    {"FreqChart", {CommandId::OpenChartDate, CommandId::OpenSubWindow}},
    {"TrendGraph", {CommandId::OpenTrendDate, CommandId::OpenSubWindow}},
};

void WaitForSimulations() {
  while (SimulationCache::Shared().Busy()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

struct Session {
  Session(const ChanceView& view, bool chance) : session(BenchHistory(14280)) {
    session.app.State.TestedNumber = 23;
    for (CommandId button : view.Path) {
      if (button == CommandId::OpenSubWindow && session.app.State.ViewState == View::TrendDate)
        session.app.State.SelectedDraw = 14280 - 600;
      session.host.ClickButton(session.Active(), button);
    }
    if (view.Path.front() == CommandId::OpenSkipping)
      session.host.ChooseMenuItem(session.Active(), CommandId::TestAllDraws);
    if (chance) session.host.ChooseMenuItem(session.Active(), CommandId::ShowChance);
    WaitForSimulations();
  }
  void Paint() { session.Active().PaintPass(PassKind::Paint, true); }
  ShellFixture session;
};

void BM_Paint(benchmark::State& state, const ChanceView& view, bool chance) {
  Session session(view, chance);
  for (auto _ : state) {
    session.Paint();
    benchmark::DoNotOptimize(session.session.Active().Surface().Pixels().data());
  }
}

// Each iteration a frequency chart over a draw count no paint has asked for yet.
void BM_FirstPaintWhileSimulating(benchmark::State& state) {
  Session session(kViews[7], true);
  int lastDraw = 14000;
  for (auto _ : state) {
    session.session.app.State.SelectedDraw = --lastDraw;
    session.Paint();
    benchmark::DoNotOptimize(session.session.Active().Surface().Pixels().data());
  }
  WaitForSimulations();  // after the timed loop: the simulations it started end before the next benchmark
}

std::string Name(const ChanceView& view, bool chance) {
  return std::string(view.Name) + (chance ? "/chance" : "/plain");
}

}  // namespace
}  // namespace kelvask

int main(int argc, char** argv) {
  using namespace kelvask;
  for (const ChanceView& view : kViews)
    for (bool chance : {false, true})
      benchmark::RegisterBenchmark(Name(view, chance).c_str(),
                                   [&view, chance](benchmark::State& state) { BM_Paint(state, view, chance); });
  benchmark::RegisterBenchmark("FirstPaintWhileSimulating", BM_FirstPaintWhileSimulating)->Iterations(3);
  RatioReporter reporter;
  if (!RunBenchmarks(argc, argv, reporter)) return 1;

  std::printf("\n%-12s %12s %12s %12s\n", "window", "plain ms", "chance ms", "added ms");
  bool within = true;
  for (const ChanceView& view : kViews) {
    const double plain = reporter.Ns(Name(view, false)), chance = reporter.Ns(Name(view, true));
    if (plain <= 0 || chance <= 0) continue;
    const double added = (chance - plain) / 1e6;
    within = within && added <= 5.0;
    std::printf("%-12s %12.3f %12.3f %12.3f\n", view.Name, plain / 1e6, chance / 1e6, added);
  }
  std::printf("%s\n", within ? "every window within the 5 ms target" : "SOME WINDOW ABOVE THE 5 ms TARGET");
  return 0;
}
