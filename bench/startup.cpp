// Start-up of the desktop program to its first painted main window, and its peak resident
// memory, side by side with a bare Qt window of the same size, with 455 and with 14,280 draws
// stored in the history database. Each iteration starts the bare window and then the program
// as processes (the program built with its test hooks; offscreen platform; each ending after
// its first paint) and reads the kernel's accounting of the finished children: the two meet
// the same load of a shared machine. After the runs each start-up is printed as a multiple of
// the bare window's in the same runs: "Startup/455: R x bare Qt window" (target at most 1.2),
// the median of the repetitions with their spread. The folders made for the runs are removed
// at the end.

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "history/StoredHistory.h"

extern char** environ;

namespace kelvask {
namespace {

namespace fs = std::filesystem;

fs::path BuildFolder() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }

// A private folder on a memory file system (as the user's runtime folder /run/user/UID is),
// removed with everything in it when the program ends.
class RunFolder {
 public:
  RunFolder() {
    std::string pattern = fs::exists("/dev/shm") ? "/dev/shm/kelvask-bench-XXXXXX" : "/tmp/kelvask-bench-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~RunFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;
  [[nodiscard]] const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// The data folder of a program with `draws` stored draws, made once.
const fs::path& DataFolder(int draws) {
  static RunFolder short455, long14280;
  RunFolder& folder = draws == 455 ? short455 : long14280;
  const fs::path database = folder.Path() / "kelvask" / "history.sqlite";
  if (!fs::exists(database)) {
    StoredHistory stored = OpenStoredHistory(database.string());
    if (draws != 455 && stored.Problem.empty()) (void)stored.Store->ReplaceArchive(BenchHistory(draws).Archive(), ChangeNote(ChangeKind::Import, "bench"));
  }
  return folder.Path();
}

// Runs the program to its end; returns false when it could not start or failed.
bool RunOnce(const std::string& program, const fs::path& data, long& peakKib) {
  std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen", "XDG_RUNTIME_DIR=" + data.string(),
                                  "XDG_DATA_HOME=" + data.string()};
  if (const char* home = std::getenv("HOME")) env.push_back(std::string("HOME=") + home);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string arg0 = program, quit = "--exit-after-first-paint";
  char* argv[] = {arg0.data(), quit.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return false;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return false;
  peakKib = usage.ru_maxrss;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Seconds the program took from its start to its end; negative when it could not run.
double TimedRun(const std::string& program, const fs::path& data, long& peakKib) {
  const auto start = std::chrono::steady_clock::now();
  if (!RunOnce(program, data, peakKib)) return -1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The iteration's time is the program's; the bare window's runs are kept beside it.
void Startup(benchmark::State& state, int draws) {
  const std::string program = (BuildFolder() / "tests/program/kelvask-test-program").string();
  const std::string bare = (BuildFolder() / "platform/kelvask-bare-window").string();
  const fs::path& data = DataFolder(draws);
  long peak = 0, barePeak = 0, total = 0, bareTotal = 0;
  double bareSeconds = 0;
  int runs = 0;
  for (auto _ : state) {
    const double yardstick = TimedRun(bare, data, barePeak);
    const double seconds = TimedRun(program, data, peak);
    if (yardstick < 0 || seconds < 0) {
      state.SkipWithError(("cannot run " + (yardstick < 0 ? bare : program)).c_str());
      return;
    }
    state.SetIterationTime(seconds);
    bareSeconds += yardstick;
    total += peak;
    bareTotal += barePeak;
    ++runs;
  }
  if (runs == 0) return;
  state.counters["bare_ms"] = 1e3 * bareSeconds / runs;
  state.counters["peak_rss_kib"] = static_cast<double>(total) / runs;
  state.counters["bare_peak_rss_kib"] = static_cast<double>(bareTotal) / runs;
}

// Prints as the console does and keeps each repetition's start-up as a multiple of the bare
// window's in the same repetition.
class PairedReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const auto bare = run.counters.find("bare_ms");
      if (run.run_type == Run::RT_Iteration && !run.error_occurred && bare != run.counters.end() && bare->second.value > 0)
        ratios_[run.run_name.function_name].push_back(run.GetAdjustedRealTime() / bare->second.value);
    }
    ConsoleReporter::ReportRuns(runs);
  }
  // "NAME: R x bare Qt window" with the spread of the repetitions.
  void PrintRatio(const std::string& name) const {
    auto found = ratios_.find(name);
    if (found == ratios_.end()) return;
    std::vector<double> ratios = found->second;
    std::sort(ratios.begin(), ratios.end());
    const std::size_t n = ratios.size();
    const double median = n % 2 ? ratios[n / 2] : (ratios[n / 2 - 1] + ratios[n / 2]) / 2;
    std::printf("%s: %.2f x bare Qt window", name.c_str(), median);
    if (n > 1) std::printf("  (runs %.2f..%.2f, %zu runs)", ratios.front(), ratios.back(), n);
    std::printf("\n");
  }

 private:
  std::map<std::string, std::vector<double>> ratios_;
};

}  // namespace
}  // namespace kelvask

int main(int argc, char** argv) {
  using namespace kelvask;
  for (int draws : {455, 14280})
    WithSpread(benchmark::RegisterBenchmark(("Startup/" + std::to_string(draws)).c_str(),
                                            [draws](benchmark::State& state) { Startup(state, draws); }))
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->MinTime(2.0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  PairedReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::printf("\n");
  for (int draws : {455, 14280}) reporter.PrintRatio("Startup/" + std::to_string(draws));
  return 0;
}
