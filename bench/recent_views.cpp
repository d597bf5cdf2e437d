// Paints of the frequency, regression, conjunction and overdue views over the built-in 455
// draws and over a generated history of 14,280 draws. After the runs a table gives every paint
// as a multiple of one full-canvas clear measured in the same run, and the long history's paint
// as a multiple of the same view's paint over the built-in history.
// Targets: every paint at most 3 clears; the 14,280-draw paint at most 1.1 times the 455-draw one.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/BenchSupport.h"
#include "support/ShellFixture.h"

namespace kelvask {
namespace {

// A running program with one analysis window open in the state the benchmark names.
struct Session : ShellFixture {
  Session(const DrawHistory& history, CommandId button, int number, CommandId windowButton)
      : ShellFixture(history, TimeOfDay{12, 0, 0, 0}) {
    app.State.TestedNumber = number;
    host.ClickButton(Main(), button);
    if (windowButton != CommandId::None) host.ClickButton(Active(), windowButton);
  }
  void Paint() { Active().PaintPass(PassKind::Paint, false); }
};

struct BenchView {
  const char* Name;
  CommandId Button;
  int Number;
  CommandId WindowButton;
};

constexpr BenchView kViews[] = {
    {"Frequency208", CommandId::OpenFrequency, 1, CommandId::Window208},
    {"Frequency13", CommandId::OpenFrequency, 1, CommandId::Window13},
    {"Regression7", CommandId::OpenRegression, 7, CommandId::None},
    {"Conjunction23", CommandId::OpenConjunction, 23, CommandId::Window208},
    {"Overdue", CommandId::OpenOverdue, 1, CommandId::None},
};

void BM_Paint(benchmark::State& state, const BenchView& view, int draws) {
  Session session(BenchHistoryEndingInBuiltin(draws), view.Button, view.Number, view.WindowButton);
  for (auto _ : state) {
    session.Paint();
    benchmark::DoNotOptimize(session.app.ActiveWindow().Surface().Pixels().data());
  }
}

std::string PaintName(const BenchView& view, int draws) {
  return std::string("Paint/") + view.Name + "/" + std::to_string(draws);
}

}  // namespace
}  // namespace kelvask

int main(int argc, char** argv) {
  using namespace kelvask;
  benchmark::RegisterBenchmark("Clear", BM_Clear);
  for (const BenchView& view : kViews)
    for (int draws : {455, 14280})
      benchmark::RegisterBenchmark(PaintName(view, draws).c_str(),
                                   [&view, draws](benchmark::State& state) { BM_Paint(state, view, draws); });
  RatioReporter reporter(benchmark::ConsoleReporter::OO_None);
  if (!RunBenchmarks(argc, argv, reporter)) return 1;

  const double clear = reporter.Ns("Clear");
  if (clear <= 0) return 0;
  std::printf("\n%-16s %12s %12s %10s\n", "view", "455 / clear", "14280/clear", "14280/455");
  for (const BenchView& view : kViews) {
    const double shortNs = reporter.Ns(PaintName(view, 455));
    const double longNs = reporter.Ns(PaintName(view, 14280));
    if (shortNs <= 0 || longNs <= 0) continue;
    std::printf("%-16s %12.3f %12.3f %10.3f\n", view.Name, shortNs / clear, longNs / clear, longNs / shortNs);
  }
  return 0;
}
