// Start-up of the desktop program to its first painted main window, and its peak resident
// memory, side by side with a bare Qt window of the same size in the same run. Each
// iteration starts the program as a process (offscreen platform, ends after the first paint)
// and reads the kernel's accounting of the finished child. Counters: peak_rss_kib.

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::filesystem::path BuildFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

// Runs the program to its end; returns false when it could not start or failed.
bool RunOnce(const std::string& program, long& peakKib) {
  std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen"};
  // The user's runtime folder is a memory file system (/run/user/UID); so is /dev/shm, where
  // writing the lock file costs what it costs at home, not a disk flush.
  static const std::string runtime = [] {
    std::string folder = std::filesystem::exists("/dev/shm") ? "/dev/shm/kelvask-bench-XXXXXX"
                                                            : "/tmp/kelvask-bench-XXXXXX";
    return std::string(mkdtemp(folder.data()));
  }();
  env.push_back("XDG_RUNTIME_DIR=" + runtime);
  env.push_back("XDG_DATA_HOME=" + runtime);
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

void Startup(benchmark::State& state, const char* relative) {
  const std::string program = (BuildFolder() / relative).string();
  long peak = 0, total = 0;
  int runs = 0;
  for (auto _ : state) {
    if (!RunOnce(program, peak)) {
      state.SkipWithError(("cannot run " + program).c_str());
      return;
    }
    total += peak;
    ++runs;
  }
  state.counters["peak_rss_kib"] = runs ? static_cast<double>(total) / runs : 0;
}

// The desktop program built with its test hooks, which ends after the first paint when told.
void BM_StartupKelvask(benchmark::State& state) { Startup(state, "tests/program/kelvask-test-program"); }
void BM_StartupBareQtWindow(benchmark::State& state) { Startup(state, "platform/kelvask-bare-window"); }

BENCHMARK(BM_StartupKelvask)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_StartupBareQtWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
