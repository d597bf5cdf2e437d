#include "app/catalog/HelpScenes.h"

#include <algorithm>
#include <functional>

#include "app/catalog/Scenes.h"
#include "app/catalog/WindowCatalog.h"
#include "resources/HelpDialogs.h"
#include "shell/AnalyzerApp.h"
#include "shell/HeadlessHost.h"
#include "shell/HelpBox.h"

namespace kelvask {
namespace {

// The buttons that lead from the main window to the window whose menu carries a command:
// none for About and the items of the main window's Help popup (an analysis window's own item
// opens the same box).
std::vector<CommandId> PathTo(const WindowTable& table, CommandId command) {
  if (command == CommandId::About) return {};
  for (const WindowRow& row : table.Rows())
    if (row.MainHelp == command) return {};
  for (const WindowRow& row : table.Rows())
    if (row.OwnHelp == command) return table.PathTo(row.Shows);
  // A help item that several windows' menus carry (the Chance popup's): the first of them.
  for (const WindowRow& row : table.Rows()) {
    const auto ids = MenuCommandIds(FindMenu(row.Menu));
    if (std::find(ids.begin(), ids.end(), command) != ids.end()) return table.PathTo(row.Shows);
  }
  return {};
}

// Brings the program to the window whose menu carries `command`: by its buttons, or through
// its own scene for a window that no button opens (the import preview, opened from a menu).
std::string OpenOwnerOf(CommandId command, TAnalyzerApp& app, const std::function<void(CommandId)>& press) {
  for (const WindowRow& row : app.Catalog().Rows())
    if (row.OwnHelp == command && row.MainHelp == CommandId::None && row.OpenedFrom == View::Main &&
        row.Button.Caption.empty())
      return ReachScene(std::string(row.Scene), app);
  for (CommandId button : PathTo(app.Catalog(), command)) press(button);
  return {};
}

}  // namespace

std::vector<std::string> HelpSceneNames() {
  std::vector<std::string> names;
  for (const auto& d : DialogResources()) names.push_back("help:" + d.Name);
  return names;
}

std::string ReachHelpScene(const std::string& dialog, TAnalyzerApp& app) {
  const DialogResource* resource = FindDialogByName(dialog);
  if (!resource) return "unknown box 'help:" + dialog + "'";
  const std::string error = OpenOwnerOf(resource->Command, app, [&app](CommandId step) {
    app.Give(app.ActiveWindow(), step);
    app.ServeRepaints();
  });
  if (!error.empty()) return error;
  app.MenuChosen(app.ActiveWindow(), resource->Command);
  return {};
}

SceneResult RenderHelpScene(const std::string& dialog, const DrawHistory& history) {
  SceneResult result;
  const DialogResource* resource = FindDialogByName(dialog);
  if (!resource) {
    result.Error = "unknown box 'help:" + dialog + "'; try one of:";
    for (const auto& name : HelpSceneNames()) result.Error += " " + name;
    return result;
  }
  HistoryStore store(history);
  HeadlessHost host;
  WindowCatalog catalog;
  TAnalyzerApp app(store, host, catalog, [] { return TimeOfDay{12, 0, 0, 0}; });
  host.Attach(app);
  app.Start();
  result.Error = OpenOwnerOf(resource->Command, app, [&](CommandId step) {
    app.Give(app.ActiveWindow(), step);
    host.RunUntilIdle();
  });
  if (!result.Error.empty()) return result;
  TWindow& owner = app.ActiveWindow();
  host.ChooseMenuItem(owner, resource->Command);
  if (host.Boxes().empty() || host.Boxes().back().Command != resource->Command) {
    result.Error = "the menu of '" + owner.Title() + "' did not open " + dialog;
    return result;
  }
  owner.Surface().SetTrace(&result.Trace);
  owner.PaintPass(PassKind::Paint, true);
  DrawHelpBox(owner.Surface().Draw(), LayoutHelpBox(*resource));
  owner.Surface().SetTrace(nullptr);
  result.Picture = owner.Surface();
  result.Ok = true;
  return result;
}

}  // namespace kelvask
