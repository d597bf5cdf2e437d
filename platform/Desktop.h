#pragma once
// The desktop program: checks for a graphical session, keeps to one running copy, opens the
// stored history, starts the core on the Qt host and runs the event loop until the main
// window closes. The program's composition root (app/kelvask/main.cpp) hands it the window
// table; the test-only program (tests/program) adds its hooks.

#include <functional>
#include <string>

#include "shell/RandomSet.h"

namespace kelvask {

class TAnalyzerApp;
class WindowTable;

// What a test may change in a run; the shipped program runs with none of it.
struct DesktopHooks {
  // The clock the random set is read from; empty for the time of day.
  std::function<TimeOfDay()> Clock;
  // Runs once the event loop has started; a reason it could not do its work ends the program
  // with exit code 2 after printing the reason.
  std::function<std::string(TAnalyzerApp&)> Started;
  // Ends the program as soon as the main window has painted once (for timing the start-up).
  bool ExitAfterFirstPaint = false;
  // Closes the main window, as the user ends the program, once the history has been opened
  // (for checking what an ordinary end leaves behind).
  bool ExitAfterOpeningHistory = false;
};

// Returns the program's exit code when it ends before its main window is made (no display,
// another copy running); after that the process ends here with that code, once the lock, the
// second-copy socket, the windows and the history database have been given up in order.
[[nodiscard]] int RunDesktop(int argc, char** argv, const WindowTable& windows, const DesktopHooks& hooks = {});
// True when Qt has a display to talk to (an X or Wayland session, or a chosen platform such
// as offscreen); otherwise prints one line saying so.
[[nodiscard]] bool HaveGraphicalSession();
// Whole-number device pixel ratios, so every client pixel is a square of screen pixels.
void UseWholeNumberScaling();

}  // namespace kelvask
