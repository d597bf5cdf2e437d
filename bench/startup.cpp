// Start-up of the desktop program to its first painted main window, and its peak resident
// memory, side by side with a bare Qt window of the same size in the same run, with 455 and
// with 14,280 draws stored in the history database. Each iteration starts the program as a
// process (built with its test hooks, offscreen platform, ending after the first paint) and
// reads the kernel's accounting of the finished child. After the runs each start-up is printed as a multiple of the bare
// window's: "Startup/455: R x bare Qt window" (target at most 1.2). The folders made for the
// runs are removed at the end.

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

void Startup(benchmark::State& state, const char* relative, int draws) {
  const std::string program = (BuildFolder() / relative).string();
  const fs::path& data = DataFolder(draws);
  long peak = 0, total = 0;
  int runs = 0;
  for (auto _ : state) {
    if (!RunOnce(program, data, peak)) {
      state.SkipWithError(("cannot run " + program).c_str());
      return;
    }
    total += peak;
    ++runs;
  }
  state.counters["peak_rss_kib"] = runs ? static_cast<double>(total) / runs : 0;
}

}  // namespace
}  // namespace kelvask

int main(int argc, char** argv) {
  using namespace kelvask;
  const auto add = [](const std::string& name, const char* program, int draws) {
    WithSpread(benchmark::RegisterBenchmark(name.c_str(), [program, draws](benchmark::State& state) {
                 Startup(state, program, draws);
               }))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(2.0);
  };
  add("BareQtWindow", "platform/kelvask-bare-window", 455);
  for (int draws : {455, 14280}) add("Startup/" + std::to_string(draws), "tests/program/kelvask-test-program", draws);
  RatioReporter reporter;
  if (!RunBenchmarks(argc, argv, reporter)) return 1;
  const auto bare = reporter.Of("BareQtWindow");
  if (bare.Runs == 0) return 0;
  std::printf("\n");
  for (int draws : {455, 14280}) {
    const auto t = reporter.Of("Startup/" + std::to_string(draws));
    if (t.Runs == 0) continue;
    std::printf("Startup/%d: %.2f x bare Qt window", draws, t.Median / bare.Median);
    if (t.Runs > 1) std::printf("  (runs %.2f..%.2f, %d runs)", t.Least / bare.Median, t.Most / bare.Median, t.Runs);
    std::printf("\n");
  }
  return 0;
}
