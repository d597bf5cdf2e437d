// The archive views over the built-in 455 draws and over a generated history of 14,280 draws:
// the calendar month of a date window (the immediate pass of every navigation command), the
// frequency chart to the last draw (its count runs over the whole history) and the trend
// graph (455 and 600 segments), plus the date and entry windows' full paints and the chart's
// count alone. After the runs
// a table gives every pass as a multiple of one full-canvas clear measured in the same run.
// Target: at most 3 clears each.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "archive/FreqChartFigures.h"
#include "bench/BenchSupport.h"
#include "support/ShellFixture.h"

namespace kelvask {
namespace {

enum class Pass { CalendarMonth, DatePaint, FreqChart, TrendGraph, EntryPaint };

struct BenchView {
  const char* Name;
  Pass Kind;
};

constexpr BenchView kViews[] = {
    {"CalendarMonth", Pass::CalendarMonth}, {"DateWindowPaint", Pass::DatePaint},
    {"FreqChart", Pass::FreqChart},         {"TrendGraph", Pass::TrendGraph},
    {"EntryPaint", Pass::EntryPaint},
};

// A running program with the view of the benchmark open.
struct Session {
  Session(const DrawHistory& history, Pass pass) : session(history) {
    const int total = history.TotalDraws();
    switch (pass) {
      case Pass::CalendarMonth:
      case Pass::DatePaint:
        session.OpenFromMain(CommandId::OpenChartDate);
        break;
      case Pass::FreqChart:  // to the last draw: the count covers the whole history
        session.host.ClickButton(session.OpenFromMain(CommandId::OpenChartDate), CommandId::OpenSubWindow);
        break;
      case Pass::TrendGraph: {
        session.app.State.TestedNumber = 5;
        TWindow& date = session.OpenFromMain(CommandId::OpenTrendDate);
        session.app.State.SelectedDraw = total > 600 ? total - 600 : 0;
        session.host.ClickButton(date, CommandId::OpenSubWindow);
        break;
      }
      case Pass::EntryPaint:
        session.host.ClickButton(session.OpenFromMain(CommandId::OpenEntryDate), CommandId::OpenSubWindow);
        break;
    }
    calendarOnly = pass == Pass::CalendarMonth;
  }
  void Run() {
    TWindow& window = session.Active();
    if (calendarOnly) window.RunInternal(CommandId::RedrawCalendar);
    else window.PaintPass(PassKind::Paint, false);
  }
  ShellFixture session;
  bool calendarOnly = false;
};

void BM_Count(benchmark::State& state, int draws) {
  const DrawHistory& history = BenchHistory(draws);
  for (auto _ : state) {
    ArchiveCounts counts = CountToDraw(history, draws - 1);
    benchmark::DoNotOptimize(counts);
  }
}

void BM_View(benchmark::State& state, const BenchView& view, int draws) {
  Session session(BenchHistory(draws), view.Kind);
  for (auto _ : state) {
    session.Run();
    benchmark::DoNotOptimize(session.session.Active().Surface().Pixels().data());
  }
}

std::string ViewName(const BenchView& view, int draws) { return std::string(view.Name) + "/" + std::to_string(draws); }

}  // namespace
}  // namespace kelvask

int main(int argc, char** argv) {
  using namespace kelvask;
  benchmark::RegisterBenchmark("Clear", BM_Clear);
  for (const BenchView& view : kViews)
    for (int draws : {455, 14280})
      benchmark::RegisterBenchmark(ViewName(view, draws).c_str(),
                                   [&view, draws](benchmark::State& state) { BM_View(state, view, draws); });
  for (int draws : {455, 14280})
    benchmark::RegisterBenchmark(("CountToDraw/" + std::to_string(draws)).c_str(),
                                 [draws](benchmark::State& state) { BM_Count(state, draws); });
  RatioReporter reporter;
  if (!RunBenchmarks(argc, argv, reporter)) return 1;

  const double clear = reporter.Ns("Clear");
  if (clear <= 0) return 0;
  std::printf("\n%-16s %12s %12s\n", "view", "455 / clear", "14280/clear");
  for (const BenchView& view : kViews) {
    const double shortNs = reporter.Ns(ViewName(view, 455));
    const double longNs = reporter.Ns(ViewName(view, 14280));
    if (shortNs <= 0 || longNs <= 0) continue;
    std::printf("%-16s %12.3f %12.3f\n", view.Name, shortNs / clear, longNs / clear);
  }
  const double countShort = reporter.Ns("CountToDraw/455"), countLong = reporter.Ns("CountToDraw/14280");
  if (countShort > 0 && countLong > 0)
    std::printf("%-16s %12.3f %12.3f\n", "CountToDraw", countShort / clear, countLong / clear);
  return 0;
}
