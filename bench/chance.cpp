// The windows with a Chance menu, with "Show What Chance Gives" on, over 455 and over 14,280
// draws, on the course of the other views (bench/ViewSweep.h): each at its slowest tested
// number and window of draws, once the simulated figures its picture asks for are in, as a
// multiple of a memset of the canvas's bytes ("NAME/455: R x memset"). The same windows with
// the reference off are measured by bench_recent_views and bench_archive_views.
// FirstPaintWhileSimulating measures the paint that asks for a range not yet simulated: it
// starts the simulation and does not wait for it.

#include <algorithm>

#include "bench/ViewSweep.h"

namespace kelvask {
namespace {

// Opens a window by the buttons from the main window, the reference shown.
std::function<TWindow&(ShellFixture&)> WithChance(std::vector<CommandId> path) {
  return [path](ShellFixture& f) -> TWindow& {
    f.app.State.ShowChance = true;
    f.app.State.TestedNumber = 23;
    for (CommandId button : path) {
      if (button == CommandId::OpenSubWindow && f.app.State.ViewState == View::TrendDate)
        f.app.State.SelectedDraw = std::max(0, f.app.History().TotalDraws() - 600);
      f.host.ClickButton(f.Active(), button);
    }
    return f.Active();
  };
}

constexpr const char* kSinceFirstNote =
    "window 6, every draw since the first one: more counts, and longer ones, to draw at 14280 draws";

const std::vector<ViewBench> kViews = {
    {.Name = "FrequencyChance", .Open = WithChance({CommandId::OpenFrequency}), .ByWindow = true, .LastWindow = 5,
     .Simulated = true},
    {.Name = "RegressionChance", .Open = WithChance({CommandId::OpenRegression}), .ByNumber = true, .Simulated = true},
    {.Name = "ConjunctionChance", .Open = WithChance({CommandId::OpenConjunction}), .ByNumber = true, .ByWindow = true,
     .LastWindow = 5, .Simulated = true},
    {.Name = "OverdueChance", .Open = WithChance({CommandId::OpenOverdue}), .Simulated = true},
    {.Name = "PatternsChance", .Open = WithChance({CommandId::OpenPatterns}), .ByNumber = true, .Simulated = true},
    {.Name = "SkippingChance", .Open = WithChance({CommandId::OpenSkipping}), .ByNumber = true, .ByWindow = true,
     .LastWindow = 5, .Simulated = true},
    {.Name = "SkippingChanceSinceFirst", .Open = WithChance({CommandId::OpenSkipping}), .ByNumber = true,
     .ByWindow = true, .FirstWindow = 6, .Note = kSinceFirstNote, .Simulated = true},
    {.Name = "RandomChance", .Open = WithChance({CommandId::OpenRandom}), .Simulated = true},
    {.Name = "FreqChartChance", .Open = WithChance({CommandId::OpenChartDate, CommandId::OpenSubWindow}),
     .Simulated = true},
    {.Name = "TrendGraphChance", .Open = WithChance({CommandId::OpenTrendDate, CommandId::OpenSubWindow}),
     .ByNumber = true, .Simulated = true},
};

void WaitForSimulations() {
  while (SimulationCache::Shared().Busy()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

// Each iteration a frequency chart over a draw count no paint has asked for yet.
void BM_FirstPaintWhileSimulating(benchmark::State& state) {
  ShellFixture session(BenchHistory(14280));
  TWindow& window = WithChance({CommandId::OpenChartDate, CommandId::OpenSubWindow})(session);
  WaitForSimulations();
  int lastDraw = 14000;
  for (auto _ : state) {
    session.app.State.SelectedDraw = --lastDraw;
    window.PaintPass(PassKind::Paint, true);
    benchmark::DoNotOptimize(window.Surface().Pixels().data());
  }
  WaitForSimulations();  // after the timed loop: the simulations it started end before the next benchmark
}

}  // namespace
}  // namespace kelvask

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("FirstPaintWhileSimulating", kelvask::BM_FirstPaintWhileSimulating)->Iterations(3);
  return kelvask::RunViewBenchmarks(argc, argv, kelvask::kViews);
}
