// soak: runs the random-user soak of the whole program for many steps and prints how fast
// it went; a failure prints the broken rule with the steps that led to it and exits 1.
//   soak --steps 1000000 --seed 7 [--database /tmp/soak.sqlite]

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "tools/soak/SoakEngine.h"

int main(int argc, char** argv) {
  CLI::App program{"soak: a seeded random user drives every window of Kelvask and checks its rules after each step"};
  kelvask::SoakOptions options;
  options.Steps = 1000000;
  program.add_option("--steps", options.Steps, "steps to run")->check(CLI::PositiveNumber);
  program.add_option("--seed", options.Seed, "seed of the random user");
  program.add_option("--database", options.DatabasePath,
                     "history database the commits go to (created if missing); without it the history stays in memory");
  program.add_option("--full-check-every", options.FullCheckEvery,
                     "commits between two read-backs of the whole database (each commit's row is always read back)")
      ->check(CLI::PositiveNumber);
  program.add_flag("--check-kept-pictures", options.CheckKeptPictures,
                   "draw every paint left out because the window's picture was kept, and fail where it differs");
  CLI11_PARSE(program, argc, argv);

  const auto start = std::chrono::steady_clock::now();
  const auto report = kelvask::RunSoak(options);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::printf("seed %llu: %lld steps in %.1f s, %.0f steps per second\n", static_cast<unsigned long long>(options.Seed),
              report.Steps, seconds, seconds > 0 ? static_cast<double>(report.Steps) / seconds : 0.0);
  std::printf("commits stored %lld, refused %lld, committed rows read back %lld, whole database read back %lld times, "
              "restarts %lld\n",
              report.Commits, report.RefusedCommits, report.DatabaseChecks, report.FullDatabaseChecks, report.Restarts);
  std::printf("steps ending in each ViewState:");
  for (std::size_t v = 0; v < report.StepsInState.size(); ++v) std::printf(" %zu:%lld", v, report.StepsInState[v]);
  std::printf("\n");
  if (!report.Ok) {
    std::fprintf(stderr, "SOAK FAILED: %s\n", report.Failure.c_str());
    return 1;
  }
  // The last line, for scripts that read the rate.
  std::printf("%.0f steps per second\n", seconds > 0 ? static_cast<double>(report.Steps) / seconds : 0.0);
  return 0;
}
