#pragma once
// Scenes for `kelvask-tool render`: a view brought to a given state on the headless host,
// by the same commands a user would give, then painted afresh so the picture and its trace
// show exactly what the window's paint draws. The clock is fixed so pictures are repeatable.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/catalog/WindowCatalog.h"
#include "history/DrawHistory.h"
#include "history/HistoryStore.h"
#include "shell/AnalyzerApp.h"
#include "shell/Canvas.h"
#include "shell/HeadlessHost.h"
#include "shell/RandomSet.h"

namespace kelvask {


struct SceneOptions {
  std::optional<int> Window{};  // 208, 104, 52, 26, 13, or 0 for "all"
  std::optional<int> Number{};  // 1..35
  std::optional<int> Draw{};    // a draw index
  std::optional<int> Row{};     // a `Recent` row 1..209
  std::optional<int> From{};    // a draw index
  std::vector<std::pair<int, int>> Clicks{};  // left clicks in client pixels, applied in order
  bool Chance = false;  // "Show What Chance Gives" chosen last, its simulations awaited
};

struct SceneResult {
  bool Ok = false;
  std::string Error;  // names the option and the fix when !Ok
  Canvas Picture;
  std::vector<std::string> Trace;  // the primitive calls of the final paint
};

// The names `render` accepts, in the order `--help` lists them.
[[nodiscard]] std::vector<std::string> SceneNames();
// Renders the named scene over the given history.
[[nodiscard]] SceneResult RenderScene(const std::string& name, const SceneOptions& options,
                                      const DrawHistory& history);

// The fixed time of day the scenes' programs read their random set from.
[[nodiscard]] TimeOfDay SceneTime();

// A program of its own on the headless host over a copy of the history, at the scenes' time.
struct SceneSession {
  explicit SceneSession(const DrawHistory& history);
  HistoryStore store;
  HeadlessHost host;
  WindowCatalog catalog;
  TAnalyzerApp app;
};
// Brings a running program, on whatever host, to the state of scene `name` (default options)
// by the same commands; the desktop program's test build (--scene) uses it to put on screen
// what `render` draws. A help box is opened last. "" or the reason it cannot.
// With `chance`, "Show What Chance Gives" is chosen last (as render's --chance).
[[nodiscard]] std::string ReachScene(const std::string& name, TAnalyzerApp& app, bool chance = false);

}  // namespace kelvask
