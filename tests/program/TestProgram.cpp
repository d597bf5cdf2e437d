// kelvask-test-program: the desktop program with the hooks the tests need, built for the tests
// and never installed. Options (before any Qt option):
//   --scene NAME               after start-up, go to the `kelvask-tool render` scene NAME with
//                              the scenes' fixed clock, so the screen can be compared with the
//                              picture (tests/e2e/screen_equals_canvas.sh)
//   --chance                   with --scene: "Show What Chance Gives" chosen last, as render's
//                              --chance (the whole-window pictures, scripts/capture-windows.sh)
//   --exit-after-first-paint   end as soon as the main window has painted once (start-up tests
//                              and the start-up benchmark)
//   --exit-after-opening-history   close the main window, as the user ends the program, once
//                              the history has been opened (what an ordinary end leaves behind)

#include <cstdio>
#include <string>
#include <vector>

#include "app/catalog/Scenes.h"
#include "app/catalog/WindowCatalog.h"
#include "platform/Desktop.h"

int main(int argc, char** argv) {
  using namespace kelvask;
  DesktopHooks hooks;
  std::vector<char*> rest = {argv[0]};
  std::string scene;
  bool chance = false;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--exit-after-first-paint") {
      hooks.ExitAfterFirstPaint = true;
    } else if (option == "--exit-after-opening-history") {
      hooks.ExitAfterOpeningHistory = true;
    } else if (option == "--scene" && i + 1 < argc) {
      scene = argv[++i];
    } else if (option == "--chance") {
      chance = true;
    } else {
      rest.push_back(argv[i]);
    }
  }
  if (!scene.empty()) {
    hooks.Clock = SceneTime;
    hooks.Started = [scene, chance](TAnalyzerApp& app) {
      const std::string error = ReachScene(scene, app, chance);
      return error.empty() ? error : "--scene " + scene + ": " + error;
    };
  }
  rest.push_back(nullptr);
  int restCount = static_cast<int>(rest.size()) - 1;
  const WindowCatalog windows;
  return RunDesktop(restCount, rest.data(), windows, hooks);
}
