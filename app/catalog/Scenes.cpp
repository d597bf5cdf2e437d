#include "app/catalog/Scenes.h"

#include <algorithm>
#include <functional>
#include <map>

#include "app/catalog/HelpScenes.h"
#include "app/catalog/TestCard.h"
#include "app/catalog/WindowCatalog.h"
#include "shell/AnalyzerApp.h"
#include "shell/HeadlessHost.h"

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
  TMainWindow& Open(int button) {
    ClickButton(*app.MainWindow(), button);
    return app.ActiveWindow();
  }
  void ClickButton(TMainWindow& window, int id) {
    app.ButtonPressed(window, id);
    app.ServeRepaints();
  }
  void ChooseMenuItem(TMainWindow& window, int id) {
    app.MenuChosen(window, id);
    app.ServeRepaints();
  }
  void LeftClick(TMainWindow& window, int x, int y) {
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

const std::map<std::string, Scene>& Scenes() {
  static const std::map<std::string, Scene> scenes = {
      {"main", {{}, [](SceneDriver&, const SceneOptions&) { return std::string(); }}},
      {"frequency", {{"--window"},
       [](SceneDriver& s, const SceneOptions& o) {
         int w = 1;
         if (auto e = CheckWindow(o, false, w); !e.empty()) return e;
         s.ClickButton(s.Open(1000), 716 + w);
         return std::string();
       }}},
      {"regression", {{"--number"},
       [](SceneDriver& s, const SceneOptions& o) {
         if (auto e = CheckNumber(o, s); !e.empty()) return e;
         s.Open(1001);
         return std::string();
       }}},
      {"conjunction", {{"--window", "--number"},
       [](SceneDriver& s, const SceneOptions& o) {
         int w = 1;
         if (auto e = CheckWindow(o, false, w); !e.empty()) return e;
         if (auto e = CheckNumber(o, s); !e.empty()) return e;
         s.ClickButton(s.Open(1002), 716 + w);
         return std::string();
       }}},
      {"overdue", {{}, [](SceneDriver& s, const SceneOptions&) { s.Open(1003); return std::string(); }}},
      {"patterns", {{"--number"},
       [](SceneDriver& s, const SceneOptions& o) {
         if (auto e = CheckNumber(o, s); !e.empty()) return e;
         s.Open(1005);
         return std::string();
       }}},
      {"skipping", {{"--window", "--number"},
       [](SceneDriver& s, const SceneOptions& o) {
         int w = 1;
         if (auto e = CheckWindow(o, true, w); !e.empty()) return e;
         if (auto e = CheckNumber(o, s); !e.empty()) return e;
         s.ChooseMenuItem(s.Open(1008), 100 + w);
         return std::string();
       }}},
      {"random", {{}, [](SceneDriver& s, const SceneOptions&) { s.Open(1009); return std::string(); }}},
      {"chartdate", {{"--draw"},
       [](SceneDriver& s, const SceneOptions& o) {
         s.Open(1004);
         return CheckDraw(o.Draw, "--draw", s, s.app.State.DrawCount - 1, s.app.State.SelectedDraw);
       }}},
      {"trenddate", {{"--draw"},
       [](SceneDriver& s, const SceneOptions& o) {
         s.Open(1007);
         return CheckDraw(o.Draw, "--draw", s, 0, s.app.State.SelectedDraw);
       }}},
      {"entrydate", {{"--row"},
       [](SceneDriver& s, const SceneOptions& o) {
         s.Open(1006);
         return CheckRow(o, s);
       }}},
      {"freqchart", {{"--draw"},
       [](SceneDriver& s, const SceneOptions& o) {
         TMainWindow& date = s.Open(1004);
         if (auto e = CheckDraw(o.Draw, "--draw", s, s.app.State.DrawCount - 1, s.app.State.SelectedDraw); !e.empty())
           return e;
         s.ClickButton(date, 1020);
         return std::string();
       }}},
      {"trend", {{"--from", "--number"},
       [](SceneDriver& s, const SceneOptions& o) {
         if (auto e = CheckNumber(o, s); !e.empty()) return e;
         TMainWindow& date = s.Open(1007);
         if (auto e = CheckDraw(o.From, "--from", s, 0, s.app.State.SelectedDraw); !e.empty()) return e;
         s.ClickButton(date, 1020);
         return std::string();
       }}},
      {"entry", {{"--row", "--clicks"},
       [](SceneDriver& s, const SceneOptions& o) {
         TMainWindow& date = s.Open(1006);
         if (auto e = CheckRow(o, s); !e.empty()) return e;
         s.ClickButton(date, 1020);
         for (auto [x, y] : o.Clicks) s.LeftClick(s.app.ActiveWindow(), x, y);
         return std::string();
       }}},
  };
  return scenes;
}

}  // namespace

std::vector<std::string> SceneNames() {
  std::vector<std::string> names = {"main",      "frequency", "regression", "conjunction", "overdue",
                                    "patterns",  "skipping",  "random",     "chartdate",   "trenddate",
                                    "entrydate", "freqchart", "trend",      "entry",       "testcard"};
  for (auto& help : HelpSceneNames()) names.push_back(std::move(help));
  return names;
}

TimeOfDay SceneTime() { return TimeOfDay{12, 0, 0, 0}; }

std::string ReachScene(const std::string& name, TAnalyzerApp& app) {
  if (name.starts_with("help:")) return ReachHelpScene(name.substr(5), app);
  const auto& scenes = Scenes();
  auto it = scenes.find(name);
  if (it == scenes.end()) return "unknown view '" + name + "'";
  SceneDriver driver(app);
  if (auto error = it->second.Fn(driver, SceneOptions{}); !error.empty()) return error;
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
    DrawTestCard(result.Picture);
    result.Picture.SetTrace(nullptr);
    result.Ok = true;
    return result;
  }
  const auto& scenes = Scenes();
  auto it = scenes.find(name);
  if (it == scenes.end()) {
    result.Error = "unknown view '" + name + "'; try one of:";
    for (const auto& known : SceneNames()) result.Error += " " + known;
    return result;
  }
  if (auto error = UnusedOption(name, it->second, options); !error.empty()) {
    result.Error = error;
    return result;
  }
  SceneSession session(history);
  SceneDriver driver(session.app);
  if (auto error = it->second.Fn(driver, options); !error.empty()) {
    result.Error = error;
    return result;
  }
  TMainWindow& window = session.app.ActiveWindow();
  window.Surface().SetTrace(&result.Trace);
  window.PaintPass(PassKind::Paint, true);
  window.Surface().SetTrace(nullptr);
  result.Picture = window.Surface();
  result.Ok = true;
  return result;
}

}  // namespace kelvask
