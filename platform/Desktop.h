#pragma once
// The desktop program: checks for a graphical session, keeps to one running copy, opens the
// stored history, starts the core on the Qt host and runs the event loop until the main
// window closes. Shared by the kelvask program and the front end's tests.

namespace kelvask {

// Returns the program's exit code.
[[nodiscard]] int RunDesktop(int argc, char** argv);
// True when Qt has a display to talk to (an X or Wayland session, or a chosen platform such
// as offscreen); otherwise prints one line saying so.
[[nodiscard]] bool HaveGraphicalSession();
// Whole-number device pixel ratios, so every client pixel is a square of screen pixels.
void UseWholeNumberScaling();

}  // namespace kelvask
