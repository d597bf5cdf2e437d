#pragma once
// Scenes `help:NAME` for `kelvask-tool render`: the window whose menu carries the box is
// opened by the buttons a user would press, its menu item is chosen, and the box is drawn at
// its place over the window's picture ("help:DIALOG_2", "help:About").

#include <string>
#include <vector>

#include "app/catalog/Scenes.h"

namespace kelvask {

// "help:DIALOG_1" .. "help:About", in the order of the help table.
[[nodiscard]] std::vector<std::string> HelpSceneNames();
// `dialog` is the resource name without the "help:" prefix.
[[nodiscard]] SceneResult RenderHelpScene(const std::string& dialog, const DrawHistory& history);
// Opens the box on a running program by the same buttons and menu item; "" or the reason.
[[nodiscard]] std::string ReachHelpScene(const std::string& dialog, TAnalyzerApp& app);

}  // namespace kelvask
