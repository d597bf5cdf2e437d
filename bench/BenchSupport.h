#pragma once
// What the view benchmarks share: the built-in history and the generated one of 14,280 draws,
// the full-canvas clear every paint is measured against, and a console reporter that keeps
// each benchmark's time so that the ratios to the clear can be printed after the runs.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "shell/Canvas.h"
#include "support/ArchiveHistories.h"

namespace kelvask {

// The built-in 455 draws for 455, otherwise the 14,280 generated draws.
inline const DrawHistory& BenchHistory(int draws) {
  static const DrawHistory builtin = DrawHistory::Builtin();
  static const DrawHistory generated = GeneratedHistory(14280);
  return draws == 455 ? builtin : generated;
}

// The same lengths, the long one being generated draws followed by the 455 built-in ones: both
// histories end in the same 208 draws and paint the same picture, so that only the length differs.
inline const DrawHistory& BenchHistoryEndingInBuiltin(int draws) {
  static const DrawHistory builtin = DrawHistory::Builtin();
  static const DrawHistory generated = [] {
    std::vector<DrawRecord> archive = GeneratedDraws(14280 - builtin.TotalDraws());
    archive.insert(archive.end(), builtin.Archive().begin(), builtin.Archive().end());
    return HistoryOf(std::move(archive));
  }();
  return draws == 455 ? builtin : generated;
}

// The unit of every ratio: one clear of the whole canvas.
inline void BM_Clear(benchmark::State& state) {
  Canvas canvas;
  for (auto _ : state) {
    canvas.Clear(Colour::LightGray);
    benchmark::DoNotOptimize(canvas.Pixels().data());
  }
}

// Prints as the console does and keeps the real time of every benchmark's measured runs.
class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(OutputOptions options = OO_Defaults) : ConsoleReporter(options) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration) nanoseconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  // The time of the named benchmark, 0 when it did not run.
  [[nodiscard]] double Ns(const std::string& name) const {
    auto it = nanoseconds_.find(name);
    return it == nanoseconds_.end() ? 0 : it->second;
  }
  [[nodiscard]] const std::map<std::string, double>& Times() const { return nanoseconds_; }

 private:
  std::map<std::string, double> nanoseconds_;
};

// Runs the benchmarks the command line selects through `reporter`; false for an unknown option.
[[nodiscard]] inline bool RunBenchmarks(int& argc, char** argv, RatioReporter& reporter) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return false;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return true;
}

}  // namespace kelvask
