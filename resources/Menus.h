#pragma once
// The seventeen menus of the program as data: popups with their item texts and command ids.
// The "Help" popup of every menu stands at the right end of the menu bar.

#include <string>
#include <string_view>
#include <vector>

#include "resources/CommandId.h"

namespace kelvask {

struct MenuItem {
  CommandId Id = CommandId::None;  // None for a popup that holds further items
  std::string Text;
  std::vector<MenuItem> Items;  // the items of a popup
  bool Checkable = false;       // shows a check mark while its state is on
};

struct MenuBar {
  std::string Name;             // resource name, e.g. "menum"
  std::vector<MenuItem> Popups;  // left to right
  int RightAlignedFrom = -1;     // index of the first popup pushed to the right end, or -1
  // Every command id of the bar once, in ascending order: worked out with the menu table, so
  // that a window looks its items up in it instead of collecting them again at every open.
  std::vector<CommandId> SortedIds;
};

// The menu of the given resource name; an empty bar for an unknown name.
[[nodiscard]] const MenuBar& FindMenu(std::string_view name);
// Every command id anywhere in the bar.
[[nodiscard]] std::vector<CommandId> MenuCommandIds(const MenuBar& bar);

}  // namespace kelvask
