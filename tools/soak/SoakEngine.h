#pragma once
// The soak: a seeded random user drives the whole program on the headless host (buttons and
// menu items of every open window, greyed ones included, clicks anywhere, paints, repaints,
// immediate passes, window closes, commits) and after every step the program's rules are
// checked against a model: the `ViewState` transition table, the window stack, the ranges
// of the selection state, the store's invariants, the history against a reference copy
// that sees the same commits, the committed row of the database after each commit and the
// whole database now and then, and the size
// of every canvas. The same seed always gives the same run.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "shell/View.h"

namespace kelvask {

struct SoakOptions {
  std::uint64_t Seed = 1;
  long long Steps = 1000;
  // The history database the commits go to; empty keeps the history in memory.
  // The file is created from the built-in draws when it does not exist.
  std::string DatabasePath;
  // After every commit the committed row is read back from the database; every this many
  // commits (and at the end) the whole database is read back as the next start would.
  long long FullCheckEvery = 64;
  // For tests of the soak itself: runs after each commit to the database (stored or refused),
  // before its row is read back, with the step and the draw index the commit wrote. A test
  // damages the file there to see the soak catch it.
  std::function<void(long long step, int draw)> AfterCommit = {};
  // Draws every paint the program leaves out because the canvas still holds the window's
  // picture, and fails the run where the kept pixels differ from those drawn.
  bool CheckKeptPictures = false;
};

struct SoakReport {
  bool Ok = true;
  long long Steps = 0;           // steps run (up to and including a failing one)
  std::string Failure;           // the broken rule, the step and the actions that led there
  std::array<long long, kViewCount> StepsInState{};  // steps that ended in each `ViewState`
  long long Commits = 0;         // commits stored
  long long RefusedCommits = 0;  // commits refused (bad input, calendar limit)
  long long DatabaseChecks = 0;  // commits whose row was read back from the database and compared
  long long FullDatabaseChecks = 0;  // times the whole database was read back and compared
  long long Restarts = 0;        // the main window was closed and the program started again
};

[[nodiscard]] SoakReport RunSoak(const SoakOptions& options);

}  // namespace kelvask
