// Paints of the frequency, regression, conjunction and overdue views over the built-in 455
// draws and over a generated history of 14,280 draws. After the runs a table gives every paint
// as a multiple of one full-canvas clear measured in the same run, and the long history's paint
// as a multiple of the same view's paint over the built-in history.
// Targets: every paint at most 3 clears; the 14,280-draw paint at most 1.1 times the 455-draw one.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <numeric>
#include <random>

#include "app/catalog/WindowCatalog.h"
#include "shell/AnalyzerApp.h"
#include "shell/HeadlessHost.h"

namespace kelvask {
namespace {

// Random valid draws followed by the 455 built-in draws, so both histories end in the same
// 208 draws and paint the same picture: only the length of the history differs.
DrawHistory GeneratedHistory(int draws) {
  const DrawHistory builtin = DrawHistory::Builtin();
  std::mt19937 random(14280);
  std::array<int, 35> numbers{};
  std::iota(numbers.begin(), numbers.end(), 1);
  std::vector<DrawRecord> archive;
  archive.reserve(static_cast<std::size_t>(draws));
  for (int d = builtin.TotalDraws(); d < draws; ++d) {
    std::shuffle(numbers.begin(), numbers.end(), random);
    std::array<int, 5> five = {numbers[0], numbers[1], numbers[2], numbers[3], numbers[4]};
    std::sort(five.begin(), five.end());
    DrawRecord draw;
    for (std::size_t i = 0; i < 5; ++i) draw.Numbers[i] = static_cast<std::uint8_t>(five[i]);
    archive.push_back(draw);
  }
  archive.insert(archive.end(), builtin.Archive().begin(), builtin.Archive().end());
  DrawHistory history;
  std::string problem;
  if (!DrawHistory::FromArchive(std::move(archive), history, problem)) std::abort();
  return history;
}

const DrawHistory& History(int draws) {
  static const DrawHistory builtin = DrawHistory::Builtin();
  static const DrawHistory generated = GeneratedHistory(14280);
  return draws == 455 ? builtin : generated;
}

// A running program with one analysis window open in the state the benchmark names.
struct Session {
  Session(const DrawHistory& history, int button, int number, int windowButton)
      : store(history), app(store, host, catalog, [] { return TimeOfDay{12, 0, 0, 0}; }) {
    host.Attach(app);
    app.Start();
    app.State.TestedNumber = number;
    host.ClickButton(*app.MainWindow(), button);
    if (windowButton != 0) host.ClickButton(app.ActiveWindow(), windowButton);
  }
  void Paint() { app.ActiveWindow().PaintPass(PassKind::Paint, false); }
  HistoryStore store;
  HeadlessHost host;
  WindowCatalog catalog;
  TAnalyzerApp app;
};

struct View {
  const char* Name;
  int Button, Number, WindowButton;
};

constexpr View kViews[] = {
    {"Frequency208", 1000, 1, 717}, {"Frequency13", 1000, 1, 721}, {"Regression7", 1001, 7, 0},
    {"Conjunction23", 1002, 23, 717}, {"Overdue", 1003, 1, 0},
};

void BM_Clear(benchmark::State& state) {
  Canvas canvas;
  for (auto _ : state) {
    canvas.Clear(Colour::LightGray);
    benchmark::DoNotOptimize(canvas.Pixels().data());
  }
}

void BM_Paint(benchmark::State& state, const View& view, int draws) {
  Session session(History(draws), view.Button, view.Number, view.WindowButton);
  for (auto _ : state) {
    session.Paint();
    benchmark::DoNotOptimize(session.app.ActiveWindow().Surface().Pixels().data());
  }
}

std::string PaintName(const View& view, int draws) {
  return std::string("Paint/") + view.Name + "/" + std::to_string(draws);
}

// Prints as the console does and keeps every benchmark's real time for the ratios.
class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_None) {}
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
      benchmark::RegisterBenchmark(PaintName(view, draws).c_str(),
                                   [&view, draws](benchmark::State& state) { BM_Paint(state, view, draws); });
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  const double clear = reporter.Ns("Clear");
  if (clear <= 0) return 0;
  std::printf("\n%-16s %12s %12s %10s\n", "view", "455 / clear", "14280/clear", "14280/455");
  for (const View& view : kViews) {
    const double shortNs = reporter.Ns(PaintName(view, 455));
    const double longNs = reporter.Ns(PaintName(view, 14280));
    if (shortNs <= 0 || longNs <= 0) continue;
    std::printf("%-16s %12.3f %12.3f %10.3f\n", view.Name, shortNs / clear, longNs / clear, longNs / shortNs);
  }
  return 0;
}
