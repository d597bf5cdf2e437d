#pragma once
// What the view benchmarks share: the built-in history and the generated one of 14,280 draws,
// the yardstick every paint is measured against (a `memset` of the canvas's bytes, the least a
// full repaint can cost), and a console reporter that keeps each benchmark's times so that
// the ratios to the yardstick can be printed after the runs, with the spread of repeated runs
// (--benchmark_repetitions=5).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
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

inline constexpr const char* kYardstick = "Memset";

// The unit of every ratio: a memset of as many bytes as the canvas holds.
inline void BM_Memset(benchmark::State& state) {
  static std::vector<unsigned char> bytes(static_cast<std::size_t>(Canvas::Width) * Canvas::Height * sizeof(Rgb));
  for (auto _ : state) {
    std::memset(bytes.data(), 0xC0, bytes.size());
    benchmark::DoNotOptimize(bytes.data());
    benchmark::ClobberMemory();
  }
}

// The least and the most of repeated runs, beside Google Benchmark's mean, median and spread.
inline benchmark::internal::Benchmark* WithSpread(benchmark::internal::Benchmark* bench) {
  return bench
      ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
      ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

inline benchmark::internal::Benchmark* RegisterYardstick() { return WithSpread(benchmark::RegisterBenchmark(kYardstick, BM_Memset)); }

// Prints as the console does and keeps the real time of every benchmark: the median, least
// and most of repeated runs, or the one run's time.
class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  struct Times {
    double Median = 0, Least = 0, Most = 0;
    int Runs = 0;
  };
  explicit RatioReporter(OutputOptions options = OO_Defaults) : ConsoleReporter(options) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const std::string name = run.run_name.function_name;
      Times& t = times_[name];
      const double ns = run.GetAdjustedRealTime();
      if (run.run_type == Run::RT_Iteration) {
        if (t.Runs == 0 || ns < t.Least) t.Least = ns;
        if (t.Runs == 0 || ns > t.Most) t.Most = ns;
        ++t.Runs;
        if (t.Runs == 1) t.Median = ns;
      } else if (run.aggregate_name == "median") {
        t.Median = ns;
        t.Runs = static_cast<int>(run.repetitions);
      } else if (run.aggregate_name == "min") {
        t.Least = ns;
      } else if (run.aggregate_name == "max") {
        t.Most = ns;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  // The times of the named benchmark; Runs is 0 when it did not run.
  [[nodiscard]] Times Of(const std::string& name) const {
    auto it = times_.find(name);
    return it == times_.end() ? Times{} : it->second;
  }
  // The (median) real time of the named benchmark in nanoseconds, 0 when it did not run.
  [[nodiscard]] double Ns(const std::string& name) const { return Of(name).Median; }
  // "NAME: R x memset" with the spread of the runs; false when either did not run.
  bool PrintRatio(const std::string& name, const std::string& shown) const {
    const Times unit = Of(kYardstick), t = Of(name);
    if (unit.Runs == 0 || t.Runs == 0 || unit.Median <= 0) return false;
    std::printf("%s: %.2f x memset", shown.c_str(), t.Median / unit.Median);
    if (t.Runs > 1) std::printf("  (runs %.2f..%.2f, %d runs)", t.Least / unit.Median, t.Most / unit.Median, t.Runs);
    std::printf("\n");
    return true;
  }
  [[nodiscard]] const std::map<std::string, Times>& All() const { return times_; }

 private:
  std::map<std::string, Times> times_;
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
