// The archive views over 455 and over 14,280 draws: the calendar month of a date window (the
// immediate pass of every navigation command), the date and entry windows' full paints, the
// frequency chart to the last draw (its count covers the whole history) and the trend graph
// (the newest 455 draws at both lengths, and apart from it the widest span of 600 draws, which
// only the longer history has), each at its slowest tested number; and the count to a draw
// alone, and a move of one draw in the date window (the calendar drawn over the month before).
// Each view is printed as a multiple of a memset of the canvas's bytes (bench/ViewSweep.h).

#include <benchmark/benchmark.h>

#include "archive/FreqChartFigures.h"
#include "archive/TrendFigures.h"
#include "bench/ViewSweep.h"

namespace kelvask {
namespace {

// The trend graph from the start draw that leaves `span` draws to the newest (the first draw
// when the history is shorter).
TWindow& OpenTrendGraph(ShellFixture& f, int span) {
  TWindow& date = f.OpenFromMain(CommandId::OpenTrendDate);
  const int total = f.store.History().TotalDraws();
  f.app.State.SelectedDraw = total > span ? total - span : 0;
  f.host.ClickButton(date, CommandId::OpenSubWindow);
  return f.Active();
}

const std::vector<ViewBench> kViews = {
    {"CalendarMonth", [](ShellFixture& f) -> TWindow& { return f.OpenFromMain(CommandId::OpenChartDate); }, false, false, CommandId::RedrawCalendar},
    {"DateWindowPaint", [](ShellFixture& f) -> TWindow& { return f.OpenFromMain(CommandId::OpenChartDate); }},
    {"FreqChart",
     [](ShellFixture& f) -> TWindow& {  // to the last draw
       f.host.ClickButton(f.OpenFromMain(CommandId::OpenChartDate), CommandId::OpenSubWindow);
       return f.Active();
     }},
    // The graph of the newest 455 draws: the same picture at both lengths (the longer history
    // ends in the shorter one).
    {.Name = "TrendGraph", .Open = [](ShellFixture& f) -> TWindow& { return OpenTrendGraph(f, 455); }, .ByNumber = true},
    // The graph at the window's widest, 600 draws from the start draw: the 455-draw history
    // only has 455 to show.
    {.Name = "TrendGraphFullSpan",
     .Open = [](ShellFixture& f) -> TWindow& { return OpenTrendGraph(f, kTrendMaxDraws); },
     .ByNumber = true,
     .Note = "600 segments at 14280 draws, the widest span the graph shows, against the 455 the shorter history has"},
    {"EntryPaint",
     [](ShellFixture& f) -> TWindow& {
       f.host.ClickButton(f.OpenFromMain(CommandId::OpenEntryDate), CommandId::OpenSubWindow);
       return f.Active();
     }},
};

void BM_CountToDraw(benchmark::State& state, int draws) {
  const DrawHistory& history = BenchHistory(draws);
  for (auto _ : state) {
    ArchiveCounts counts = CountToDraw(history, draws - 1);
    benchmark::DoNotOptimize(counts);
  }
}

// A move of one draw in the date window, back and ahead in turn: the calendar drawn over the
// month before it, which most moves leave in place.
void BM_CalendarMove(benchmark::State& state, int draws) {
  ShellFixture f(BenchHistoryEndingInBuiltin(draws));
  TWindow& date = f.OpenFromMain(CommandId::OpenChartDate);
  bool back = true;
  for (auto _ : state) {
    f.host.ClickButton(date, back ? CommandId::OneDrawBack : CommandId::OneDrawAhead, false);
    back = !back;
    benchmark::DoNotOptimize(date.Surface().Pixels().data());
  }
}

}  // namespace
}  // namespace kelvask

int main(int argc, char** argv) {
  using namespace kelvask;
  for (int draws : {455, 14280})
    WithSpread(benchmark::RegisterBenchmark(("CountToDraw/" + std::to_string(draws)).c_str(),
                                            [draws](benchmark::State& state) { BM_CountToDraw(state, draws); }));
  for (int draws : {455, 14280})
    WithSpread(benchmark::RegisterBenchmark(("CalendarMove/" + std::to_string(draws)).c_str(),
                                            [draws](benchmark::State& state) { BM_CalendarMove(state, draws); }));
  return RunViewBenchmarks(argc, argv, kViews);
}
