#include "app/catalog/Scenes.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <thread>

#include "app/catalog/HelpScenes.h"
#include "app/catalog/TestCard.h"
#include "app/catalog/WindowCatalog.h"
#include "shell/AnalyzerApp.h"
#include "shell/HeadlessHost.h"
#include "statistics/SimulationCache.h"

namespace kelvask {

SceneSession::SceneSession(const DrawHistory& history) : store(history), app(store, host, catalog, SceneTime) {
  host.Attach(app);
  app.Start();
}

namespace {

// The commands a scene gives, delivered as both hosts deliver them, each followed by the
// repaints an idle event loop serves; so a scene reaches the same state on either host.
struct SceneDriver {
  explicit SceneDriver(TAnalyzerApp& running) : app(running) {}
  TWindow& Open(CommandId button) {
    ClickButton(*app.MainWindow(), button);
    return app.ActiveWindow();
  }
  // Presses the buttons (or chooses the menu items) that lead from the main window to `view`.
  TWindow& OpenPath(View view) {
    for (CommandId step : app.Catalog().PathTo(view)) {
      app.Give(app.ActiveWindow(), step);
      app.ServeRepaints();
    }
    return app.ActiveWindow();
  }
  void ClickButton(TWindow& window, CommandId id) {
    app.ButtonPressed(window, id);
    app.ServeRepaints();
  }
  void ChooseMenuItem(TWindow& window, CommandId id) {
    app.MenuChosen(window, id);
    app.ServeRepaints();
  }
  void LeftClick(TWindow& window, int x, int y) {
    app.LeftClicked(window, x, y);
    app.ServeRepaints();
  }
  TAnalyzerApp& app;
};

using SceneFn = std::function<std::string(SceneDriver&, const SceneOptions&)>;

struct Scene {
  std::vector<std::string_view> Takes;  // the options the view uses, e.g. "--window"
  SceneFn Fn;
};

// The options given, by name, so a view can refuse those it does not use.
std::vector<std::string_view> GivenOptions(const SceneOptions& o) {
  std::vector<std::string_view> given;
  if (o.Window) given.push_back("--window");
  if (o.Number) given.push_back("--number");
  if (o.Draw) given.push_back("--draw");
  if (o.Row) given.push_back("--row");
  if (o.From) given.push_back("--from");
  if (!o.Clicks.empty()) given.push_back("--clicks");
  return given;
}

std::string UnusedOption(const std::string& name, const Scene& scene, const SceneOptions& options) {
  for (auto option : GivenOptions(options)) {
    if (std::find(scene.Takes.begin(), scene.Takes.end(), option) != scene.Takes.end()) continue;
    std::string error(option);
    error.append(" does not apply to the view '").append(name).append("'");
    if (scene.Takes.empty()) return error.append(", which takes no options");
    error.append("; it takes");
    for (auto taken : scene.Takes) error.append(" ").append(taken);
    return error;
  }
  return {};
}

// Index 1..5 of a window length, 6 for "all" (0); 0 when the length is not offered.
int WindowIndex(int length, bool allowAll) {
  constexpr int lengths[] = {208, 104, 52, 26, 13};
  for (int i = 0; i < 5; ++i)
    if (lengths[i] == length) return i + 1;
  return allowAll && length == 0 ? 6 : 0;
}

std::string CheckNumber(const SceneOptions& o, SceneDriver& s) {
  if (!o.Number) return {};
  if (*o.Number < 1 || *o.Number > 35) return "--number must be 1..35, not " + std::to_string(*o.Number);
  s.app.State.TestedNumber = *o.Number;
  return {};
}

std::string CheckWindow(const SceneOptions& o, bool allowAll, int& index) {
  index = 1;
  if (!o.Window) return {};
  index = WindowIndex(*o.Window, allowAll);
  if (index == 0)
    return std::string("--window must be 208, 104, 52, 26 or 13") + (allowAll ? " or all" : "") + ", not " +
           std::to_string(*o.Window);
  return {};
}

std::string CheckDraw(const std::optional<int>& draw, const char* option, const SceneDriver& s, int fallback,
                      int& out) {
  out = draw.value_or(fallback);
  const int total = s.app.History().TotalDraws();
  if (out < 0 || out >= total)
    return std::string(option) + " must be a draw index 0.." + std::to_string(total - 1) + ", not " +
           std::to_string(out);
  return {};
}

std::string CheckRow(const SceneOptions& o, SceneDriver& s) {
  const int row = o.Row.value_or(208);
  if (row < 1 || row > 209) return "--row must be 1..209, not " + std::to_string(row);
  s.app.State.EntryRow = row;
  s.app.State.SelectedDraw = s.app.State.EntryTotal - 209 + row;
  return {};
}

// The preview's scene: official results in the lotteries' common shape, newest first, with
// three new draws after the built-in ones and a correction of the newest built-in draw.
constexpr const char* kSampleResults =
    "Draw Date,Winning Numbers,Jackpot\n02/24/1997,04-11-19-27-33,\"$100,000\"\n02/22/1997,02-09-14-30-31,"
    "\"$100,000\"\n02/19/1997,03-09-14-27-31,\"$100,000\"\n02/17/1997,08-15-16-23-26,\"$100,000\"\n";

std::string OpenSamplePreview(SceneDriver& s) {
  PendingImport sample{"results.csv", s.app.History().Archive(), {}};
  sample.Plan = PlanImport(sample.Before, kSampleResults, {true, {}});
  s.app.Import = std::move(sample);
  // As "Import Results…" does once the file is read: the preview has no button of its own.
  s.app.MainWindow()->Command(CommandId::ShowImportPreview);
  s.app.ServeRepaints();
  return {};
}

// The scenes of the windows whose view takes options; any other window's scene opens it
// by its path from the main window.
const std::map<View, Scene>& SceneOptionsOf() {
  static const std::map<View, Scene> scenes = {
      {View::Frequency, {{"--window"},
       [](SceneDriver& s, const SceneOptions& o) {
         int w = 1;
         if (auto e = CheckWindow(o, false, w); !e.empty()) return e;
         s.ClickButton(s.Open(CommandId::OpenFrequency), kWindowButtons[static_cast<std::size_t>(w - 1)]);
         return std::string();
       }}},
      {View::Regression, {{"--number"},
       [](SceneDriver& s, const SceneOptions& o) {
         if (auto e = CheckNumber(o, s); !e.empty()) return e;
         s.Open(CommandId::OpenRegression);
         return std::string();
       }}},
      {View::Conjunction, {{"--window", "--number"},
       [](SceneDriver& s, const SceneOptions& o) {
         int w = 1;
         if (auto e = CheckWindow(o, false, w); !e.empty()) return e;
         if (auto e = CheckNumber(o, s); !e.empty()) return e;
         s.ClickButton(s.Open(CommandId::OpenConjunction), kWindowButtons[static_cast<std::size_t>(w - 1)]);
         return std::string();
       }}},
      {View::Patterns, {{"--number"},
       [](SceneDriver& s, const SceneOptions& o) {
         if (auto e = CheckNumber(o, s); !e.empty()) return e;
         s.Open(CommandId::OpenPatterns);
         return std::string();
       }}},
      {View::Skipping, {{"--window", "--number"},
       [](SceneDriver& s, const SceneOptions& o) {
         int w = 1;
         if (auto e = CheckWindow(o, true, w); !e.empty()) return e;
         if (auto e = CheckNumber(o, s); !e.empty()) return e;
         s.ChooseMenuItem(s.Open(CommandId::OpenSkipping), kDrawsToTestItems[static_cast<std::size_t>(w - 1)]);
         return std::string();
       }}},
      {View::ChartDate, {{"--draw"},
       [](SceneDriver& s, const SceneOptions& o) {
         s.Open(CommandId::OpenChartDate);
         return CheckDraw(o.Draw, "--draw", s, s.app.State.DrawCount - 1, s.app.State.SelectedDraw);
       }}},
      {View::TrendDate, {{"--draw"},
       [](SceneDriver& s, const SceneOptions& o) {
         s.Open(CommandId::OpenTrendDate);
         return CheckDraw(o.Draw, "--draw", s, 0, s.app.State.SelectedDraw);
       }}},
      {View::EntryDate, {{"--row"},
       [](SceneDriver& s, const SceneOptions& o) {
         s.Open(CommandId::OpenEntryDate);
         return CheckRow(o, s);
       }}},
      {View::FreqChart, {{"--draw"},
       [](SceneDriver& s, const SceneOptions& o) {
         TWindow& date = s.Open(CommandId::OpenChartDate);
         if (auto e = CheckDraw(o.Draw, "--draw", s, s.app.State.DrawCount - 1, s.app.State.SelectedDraw); !e.empty())
           return e;
         s.ClickButton(date, CommandId::OpenSubWindow);
         return std::string();
       }}},
      {View::TrendGraph, {{"--from", "--number"},
       [](SceneDriver& s, const SceneOptions& o) {
         if (auto e = CheckNumber(o, s); !e.empty()) return e;
         TWindow& date = s.Open(CommandId::OpenTrendDate);
         if (auto e = CheckDraw(o.From, "--from", s, 0, s.app.State.SelectedDraw); !e.empty()) return e;
         s.ClickButton(date, CommandId::OpenSubWindow);
         return std::string();
       }}},
      {View::ImportPreview, {{}, [](SceneDriver& s, const SceneOptions&) { return OpenSamplePreview(s); }}},
      {View::Entry, {{"--row", "--clicks"},
       [](SceneDriver& s, const SceneOptions& o) {
         TWindow& date = s.Open(CommandId::OpenEntryDate);
         if (auto e = CheckRow(o, s); !e.empty()) return e;
         s.ClickButton(date, CommandId::OpenSubWindow);
         for (auto [x, y] : o.Clicks) s.LeftClick(s.app.ActiveWindow(), x, y);
         return std::string();
       }}},
  };
  return scenes;
}

// The scene of the window table's row named `name`, or nothing.
std::optional<Scene> FindScene(const std::string& name) {
  const WindowCatalog catalog;
  for (const WindowRow& row : catalog.Rows()) {
    if (row.Scene != name) continue;
    const auto& withOptions = SceneOptionsOf();
    if (auto it = withOptions.find(row.Shows); it != withOptions.end()) return it->second;
    return Scene{{}, [view = row.Shows](SceneDriver& s, const SceneOptions&) {
                   s.OpenPath(view);
                   return std::string();
                 }};
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string> SceneNames() {
  std::vector<std::string> names;
  for (const WindowRow& row : WindowCatalog().Rows()) names.emplace_back(row.Scene);
  names.emplace_back("testcard");
  for (auto& help : HelpSceneNames()) names.push_back(std::move(help));
  return names;
}

TimeOfDay SceneTime() { return TimeOfDay{12, 0, 0, 0}; }

namespace {

// Chooses "Show What Chance Gives" in the active window and waits for the simulated ranges its
// paint asked for (without waiting), so the next paint shows them. "" or why it cannot.
std::string ShowChance(SceneDriver& driver, const std::string& name) {
  TWindow& window = driver.app.ActiveWindow();
  if (!window.HasMenuItem(CommandId::ShowChance))
    return "--chance applies to a window with a Chance menu, which '" + name + "' has not";
  driver.ChooseMenuItem(window, CommandId::ShowChance);
  while (SimulationCache::Shared().Busy()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return {};
}

// A picture shows every figure: a window that drew without one it asked for (a paint never
// waits) paints again once the cache has simulated it.
void WaitForSimulatedFigures(TWindow& window) {
  while (window.AwaitsSimulation()) {
    while (SimulationCache::Shared().Busy()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    window.PaintPass(PassKind::Paint, true);
  }
}

}  // namespace

std::string ReachScene(const std::string& name, TAnalyzerApp& app, bool chance) {
  if (name.starts_with("help:")) return chance ? "a help box has no Chance menu" : ReachHelpScene(name.substr(5), app);
  const std::optional<Scene> scene = FindScene(name);
  if (!scene) return "unknown view '" + name + "'";
  SceneDriver driver(app);
  if (auto error = scene->Fn(driver, SceneOptions{}); !error.empty()) return error;
  if (chance)
    if (auto error = ShowChance(driver, name); !error.empty()) return error;
  WaitForSimulatedFigures(app.ActiveWindow());
  // Some scenes set the selection after the window opened: paint afresh, as render does.
  app.ActiveWindow().PaintPass(PassKind::Paint, true);
  return {};
}

SceneResult RenderScene(const std::string& name, const SceneOptions& options, const DrawHistory& history) {
  SceneResult result;
  // The help boxes and the test card take no options: one given is refused, not ignored.
  if (name.starts_with("help:") || name == "testcard") {
    if (auto error = UnusedOption(name, Scene{}, options); !error.empty()) {
      result.Error = error;
      return result;
    }
  }
  if (name.starts_with("help:")) return RenderHelpScene(name.substr(5), history);
  if (name == "testcard") {  // a canvas drawn directly, no window
    result.Picture.SetTrace(&result.Trace);
    DrawTestCard(result.Picture.Draw());
    result.Picture.SetTrace(nullptr);
    result.Ok = true;
    return result;
  }
  const std::optional<Scene> scene = FindScene(name);
  if (!scene) {
    result.Error = "unknown view '" + name + "'; try one of:";
    for (const auto& known : SceneNames()) result.Error += " " + known;
    return result;
  }
  if (auto error = UnusedOption(name, *scene, options); !error.empty()) {
    result.Error = error;
    return result;
  }
  SceneSession session(history);
  SceneDriver driver(session.app);
  if (auto error = scene->Fn(driver, options); !error.empty()) {
    result.Error = error;
    return result;
  }
  TWindow& window = session.app.ActiveWindow();
  if (options.Chance) {
    if (auto error = ShowChance(driver, name); !error.empty()) {
      result.Error = error;
      return result;
    }
  }
  WaitForSimulatedFigures(window);
  window.Surface().SetTrace(&result.Trace);
  window.PaintPass(PassKind::Paint, true);
  window.Surface().SetTrace(nullptr);
  result.Picture = window.Surface();
  result.Ok = true;
  return result;
}

}  // namespace kelvask
