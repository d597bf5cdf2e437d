/*
 * Builds the menu bars as trees of titles, item texts and command ids and gives one out by its
 * resource name. Small helpers make popups and items; Bar and BarWithChance turn a list of popups
 * into a bar, note from which popup on it is pushed to the right, and pass it through
 * WithSortedIds. BuildMenus calls them for each bar, and FindMenu keeps the result for the rest of
 * the program. Both bar builders rely on the caller to put Help last.
 */
#include "resources/Menus.h"

#include <algorithm>
#include <array>

namespace kelvask {
namespace {

MenuItem Popup(std::string title, std::vector<MenuItem> items) {
  return MenuItem{CommandId::None, std::move(title), std::move(items)};
}
MenuItem Item(CommandId id, std::string text) { return MenuItem{id, std::move(text), {}}; }
MenuItem CheckItem(CommandId id, std::string text) { return MenuItem{id, std::move(text), {}, true}; }

// "Number to Test": five popups of seven numbers.
MenuItem NumberToTest() {
  // The titles list the same numbers as the items below them, and nothing links the two, so a
  // change to the grouping has to be made in both.
  static const std::array<const char*, 5> titles = {"   1    2    3    4    5    6    7",
                                                    "   8    9  10  11  12  13  14", " 15  16  17  18  19  20  21",
                                                    " 22  23  24  25  26  27  28", " 29  30  31  32  33  34  35"};
  std::vector<MenuItem> groups;
  for (int g = 0; g < 5; ++g) {
    std::vector<MenuItem> numbers;
    // Group g holds 7g + 1 to 7g + 7: g = 1 gives 8 to 14 and g = 4 ends at 35. 8 and 9 get
    // leading spaces because they share a popup with two-digit numbers; 1 to 7 do not.
    for (int n = 7 * g + 1; n <= 7 * g + 7; ++n)
      numbers.push_back(Item(TestedNumberCommand(n), n == 8 || n == 9 ? "  " + std::to_string(n) : std::to_string(n)));
    groups.push_back(Popup(titles[static_cast<std::size_t>(g)], std::move(numbers)));
  }
  return Popup("Number to Test", std::move(groups));
}

MenuItem Help(CommandId id, std::string text) { return Popup("Help", {Item(id, std::move(text))}); }

std::vector<MenuItem> GoBackAndForward() {
  // Leading spaces make up for the digit that the three-digit counts lack beside 1000.
  return {Popup("Go Back", {Item(CommandId::GoBack100, "  100 Draws"), Item(CommandId::GoBack200, "  200 Draws"),
                            Item(CommandId::GoBack500, "  500 Draws"), Item(CommandId::GoBack1000, "1000 Draws")}),
          Popup("Go Forward",
                {Item(CommandId::GoForward100, "  100 Draws"), Item(CommandId::GoForward200, "  200 Draws"),
                 Item(CommandId::GoForward500, "  500 Draws"), Item(CommandId::GoForward1000, "1000 Draws")})};
}

// Walks the tree depth first, so ids come out in menu order. A popup has no id and adds nothing
// itself, but its items are still visited.
void CollectIds(const MenuItem& item, std::vector<CommandId>& ids) {
  if (item.Id != CommandId::None) ids.push_back(item.Id);
  for (const auto& child : item.Items) CollectIds(child, ids);
}

MenuBar WithSortedIds(MenuBar bar) {
  for (const auto& popup : bar.Popups) CollectIds(popup, bar.SortedIds);
  // Sorting has to come first, since std::unique drops only equal neighbours: 5, 3, 5 becomes 3,
  // 5, 5 and then 3, 5.
  std::sort(bar.SortedIds.begin(), bar.SortedIds.end());
  bar.SortedIds.erase(std::unique(bar.SortedIds.begin(), bar.SortedIds.end()), bar.SortedIds.end());
  return bar;
}

// The Help popup is always the last one and stands at the right end.
MenuBar Bar(std::string name, std::vector<MenuItem> popups) {
  // Taken before popups is moved from, as its size cannot be relied on afterwards. Five popups, as
  // in menum, give 4.
  const int help = static_cast<int>(popups.size()) - 1;
  return WithSortedIds(MenuBar{std::move(name), std::move(popups), help, {}});
}

// An analysis window's bar: the "Chance" popup stands left of Help, both at the right end.
MenuBar BarWithChance(std::string name, std::vector<MenuItem> popups) {
  MenuItem show = Item(CommandId::ShowChance, "Show What Chance Gives");
  show.Checkable = true;
  // Inserts before the last popup, so the list must not be empty: end() - 1 would be invalid.
  popups.insert(popups.end() - 1, Popup("Chance", {std::move(show), Item(CommandId::ChanceHelp, "What Chance Gives Help")}));
  // Counted after the insertion: menu2 comes in with two popups, has three now, and right
  // alignment starts at index 1, the Chance popup.
  const int chance = static_cast<int>(popups.size()) - 2;
  return WithSortedIds(MenuBar{std::move(name), std::move(popups), chance, {}});
}

std::vector<MenuBar> BuildMenus() {
  std::vector<MenuBar> menus;
  // This bar has a Chance popup of its own and goes through Bar, so only Help, at index 4, is
  // pushed to the right.
  menus.push_back(Bar("menum", {Popup("File", {Item(CommandId::ImportResults, "Import Results\u2026"),
                                               Item(CommandId::ExportResults, "Export Results\u2026")}),
                                // The Undo item's text names the change it takes back.
                                Popup("Edit", {Item(CommandId::UndoChange, "Undo"),
                                               Item(CommandId::OpenChangeHistory, "Change History\u2026")}),
                                Popup("About", {Item(CommandId::About, "About Kelvask")}),
                                Popup("Chance", {Item(CommandId::OpenFairnessReport, "Fairness Report"),
                                                 Item(CommandId::OpenWalkForward, "Walk-Forward Test"),
                                                 CheckItem(CommandId::ShowFairMachine,
                                                           "Show a Fair Machine's History")}),
                                Popup("Help", {Item(CommandId::FrequencyHelp, "Frequency Analyzer Help"),
                                               Item(CommandId::RegressionHelp, "Regression Analyzer Help"),
                                               Item(CommandId::ConjunctionHelp, "Conjunction Analyzer Help"),
                                               Item(CommandId::OverdueHelp, "'OVERDUE' Chart Help"),
                                               Item(CommandId::FrequencyChartHelp, "Frequency Chart Help"),
                                               Item(CommandId::PatternsHelp, "'Patterns' Help"),
                                               Item(CommandId::SkippingHelp, "Skipping Habit Table Help"),
                                               Item(CommandId::ArchivesHelp, "Archives and Trend Graph Help"),
                                               Item(CommandId::EntryHelp, "Enter New or Change Old Data Help"),
                                               Item(CommandId::RandomHelp, "Random Generator Help")})}));
  menus.push_back(BarWithChance("menu1", {Help(CommandId::FrequencyHelp, "Frequency Analyzer Help")}));
  menus.push_back(BarWithChance("menu2", {NumberToTest(), Help(CommandId::RegressionHelp, "Regression Analyzer Help")}));
  menus.push_back(BarWithChance("menu3", {Help(CommandId::ConjunctionHelp, "Conjunction Analyzer Help")}));
  menus.push_back(BarWithChance("menu4", {Help(CommandId::OverdueHelp, "'OVERDUE Chart Help")}));
  auto menu5 = GoBackAndForward();
  // Help is appended after the shared popups because Bar takes the last one for it; were it put
  // first, Go Forward would be right-aligned instead.
  menu5.push_back(Help(CommandId::ChartDateHelp, "Frequency Chart - Chose Date Help"));
  menus.push_back(Bar("menu5", std::move(menu5)));
  menus.push_back(BarWithChance("menu6", {Help(CommandId::PatternsHelp, "Patterns Help")}));
  menus.push_back(Bar("menu7", {Help(CommandId::EntryDateHelp, "Entering New or Changing Old Data Help")}));
  auto menu8 = GoBackAndForward();
  menu8.push_back(Help(CommandId::TrendDateHelp, "Archives and Trend Graph - Select Date Help"));
  menus.push_back(Bar("menu8", std::move(menu8)));
  menus.push_back(BarWithChance(
      "menu9",
      {NumberToTest(),
       Popup("Draws to Test",
             {Item(CommandId::TestLast208, "Past 208 Draws"), Item(CommandId::TestLast104, "Past 104 Draws"),
              Item(CommandId::TestLast52, "Past   52 Draws"), Item(CommandId::TestLast26, "Past   26 Draws"),
              Item(CommandId::TestLast13, "Past   13 Draws"), Item(CommandId::TestAllDraws, "Since April 11, 1992")}),
       Help(CommandId::SkippingHelp, "Skipping Habit Table Help")}));
  menus.push_back(BarWithChance("menu0", {Help(CommandId::RandomHelp, "Random Number Generator Help")}));
  menus.push_back(BarWithChance("menu_1", {Help(CommandId::FreqChartHelp, "Frequency Chart Help")}));
  menus.push_back(BarWithChance("menu_2", {NumberToTest(), Help(CommandId::TrendGraphHelp, "Trend Graph Help")}));
  menus.push_back(Bar("menu_3", {Help(CommandId::EntryWindowHelp, "Enter New or Change Old Data Help")}));
  menus.push_back(Bar("menu_ch", {Help(CommandId::ChangeHistoryHelp, "Change History Help")}));
  menus.push_back(Bar("menu_4", {Help(CommandId::ImportPreviewHelp, "Import Results Help")}));
  menus.push_back(Bar("menuf", {Help(CommandId::FairnessReportHelp, "Fairness Report Help")}));
  menus.push_back(Bar("menuw", {Help(CommandId::WalkForwardHelp, "Walk-Forward Test Help")}));
  return menus;
}

}  // namespace

const MenuBar& FindMenu(std::string_view name) {
  static const std::vector<MenuBar> menus = BuildMenus();
  // Static like the table, because a reference to it is returned; a local object would be gone by
  // then. It has no popups, and its RightAlignedFrom is -1.
  static const MenuBar empty;
  for (const auto& menu : menus)
    if (menu.Name == name) return menu;
  return empty;
}

// Unlike SortedIds, the list follows the menu order and keeps an id that appears twice.
std::vector<CommandId> MenuCommandIds(const MenuBar& bar) {
  std::vector<CommandId> ids;
  for (const auto& popup : bar.Popups) CollectIds(popup, ids);
  return ids;
}

}  // namespace kelvask
