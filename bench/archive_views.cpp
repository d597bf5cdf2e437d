// The archive views over the built-in 455 draws and over a generated history of 14,280 draws:
// the calendar month of a date window (the immediate pass of every navigation command), the
// frequency chart to the last draw (its count runs over the whole history) and the trend
// graph (455 and 600 segments), plus the date and entry windows' full paints and the chart's
// count alone. After the runs
// a table gives every pass as a multiple of one full-canvas clear measured in the same run.
// Target: at most 3 clears each.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "archive/FreqChartFigures.h"
#include "tests/ArchiveHistories.h"

namespace kelvask {
namespace {

const DrawHistory& History(int draws) {
  static const DrawHistory builtin = DrawHistory::Builtin();
  static const DrawHistory generated = GeneratedHistory(14280);
  return draws == 455 ? builtin : generated;
}

enum class Pass { CalendarMonth, DatePaint, FreqChart, TrendGraph, EntryPaint };

struct View {
  const char* Name;
  Pass Kind;
};

constexpr View kViews[] = {
    {"CalendarMonth", Pass::CalendarMonth}, {"DateWindowPaint", Pass::DatePaint},
    {"FreqChart", Pass::FreqChart},         {"TrendGraph", Pass::TrendGraph},
    {"EntryPaint", Pass::EntryPaint},
};

// A running program with the view of the benchmark open.
struct Session {
  Session(const DrawHistory& history, Pass pass) : store(history), session(store) {
    const int total = history.TotalDraws();
    switch (pass) {
      case Pass::CalendarMonth:
      case Pass::DatePaint:
        session.OpenFromMain(1004);
        break;
      case Pass::FreqChart:  // to the last draw: the count covers the whole history
        session.host.ClickButton(session.OpenFromMain(1004), 1020);
        break;
      case Pass::TrendGraph: {
        session.app.State.TestedNumber = 5;
        TMainWindow& date = session.OpenFromMain(1007);
        session.app.State.SelectedDraw = total > 600 ? total - 600 : 0;
        session.host.ClickButton(date, 1020);
        break;
      }
      case Pass::EntryPaint:
        session.host.ClickButton(session.OpenFromMain(1006), 1020);
        break;
    }
    calendarOnly = pass == Pass::CalendarMonth;
  }
  void Run() {
    TMainWindow& window = session.Active();
    if (calendarOnly) window.RunInternal(RedrawCalendar);
    else window.PaintPass(PassKind::Paint, false);
  }
  HistoryStore store;
  ArchiveSession session;
  bool calendarOnly = false;
};

void BM_Clear(benchmark::State& state) {
  Canvas canvas;
  for (auto _ : state) {
    canvas.Clear(Colour::LightGray);
    benchmark::DoNotOptimize(canvas.Pixels().data());
  }
}

void BM_Count(benchmark::State& state, int draws) {
  const DrawHistory& history = History(draws);
  for (auto _ : state) {
    ArchiveCounts counts = CountToDraw(history, draws - 1);
    benchmark::DoNotOptimize(counts);
  }
}

void BM_View(benchmark::State& state, const View& view, int draws) {
  Session session(History(draws), view.Kind);
  for (auto _ : state) {
    session.Run();
    benchmark::DoNotOptimize(session.session.Active().Surface().Pixels().data());
  }
}

std::string ViewName(const View& view, int draws) { return std::string(view.Name) + "/" + std::to_string(draws); }

// Prints as the console does and keeps every benchmark's real time for the ratios.
class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) nanoseconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  [[nodiscard]] double Ns(const std::string& name) const {
    auto it = nanoseconds_.find(name);
    return it == nanoseconds_.end() ? 0 : it->second;
  }

 private:
  std::map<std::string, double> nanoseconds_;
};

}  // namespace
}  // namespace kelvask

int main(int argc, char** argv) {
  using namespace kelvask;
  benchmark::RegisterBenchmark("Clear", BM_Clear);
  for (const View& view : kViews)
    for (int draws : {455, 14280})
      benchmark::RegisterBenchmark(ViewName(view, draws).c_str(),
                                   [&view, draws](benchmark::State& state) { BM_View(state, view, draws); });
  for (int draws : {455, 14280})
    benchmark::RegisterBenchmark(("CountToDraw/" + std::to_string(draws)).c_str(),
                                 [draws](benchmark::State& state) { BM_Count(state, draws); });
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  const double clear = reporter.Ns("Clear");
  if (clear <= 0) return 0;
  std::printf("\n%-16s %12s %12s\n", "view", "455 / clear", "14280/clear");
  for (const View& view : kViews) {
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
