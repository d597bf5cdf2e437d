#include "resources/Menus.h"

#include <array>

namespace kelvask {
namespace {

MenuItem Popup(std::string title, std::vector<MenuItem> items) { return MenuItem{0, std::move(title), std::move(items)}; }
MenuItem Item(int id, std::string text) { return MenuItem{id, std::move(text), {}}; }

// "Number to Test": five popups of seven numbers; number n sends 600 + n.
MenuItem NumberToTest() {
  static const std::array<const char*, 5> titles = {
      "   1    2    3    4    5    6    7", "   8    9  10  11  12  13  14", " 15  16  17  18  19  20  21",
      " 22  23  24  25  26  27  28",       " 29  30  31  32  33  34  35"};
  std::vector<MenuItem> groups;
  for (int g = 0; g < 5; ++g) {
    std::vector<MenuItem> numbers;
    for (int n = 7 * g + 1; n <= 7 * g + 7; ++n)
      numbers.push_back(Item(600 + n, n == 8 || n == 9 ? "  " + std::to_string(n) : std::to_string(n)));
    groups.push_back(Popup(titles[static_cast<std::size_t>(g)], std::move(numbers)));
  }
  return Popup("Number to Test", std::move(groups));
}

MenuItem Help(int id, std::string text) { return Popup("Help", {Item(id, std::move(text))}); }

std::vector<MenuItem> GoBackAndForward() {
  return {Popup("Go Back", {Item(301, "  100 Draws"), Item(302, "  200 Draws"), Item(303, "  500 Draws"),
                            Item(304, "1000 Draws")}),
          Popup("Go Forward", {Item(401, "  100 Draws"), Item(402, "  200 Draws"), Item(403, "  500 Draws"),
                               Item(404, "1000 Draws")})};
}

// The Help popup is always the last one and stands at the right end.
MenuBar Bar(std::string name, std::vector<MenuItem> popups) {
  const int help = static_cast<int>(popups.size()) - 1;
  return MenuBar{std::move(name), std::move(popups), help};
}

std::vector<MenuBar> BuildMenus() {
  std::vector<MenuBar> menus;
  menus.push_back(Bar("menum", {Popup("About", {Item(12, "About Kelvask")}),
                                Popup("Help", {Item(109, "Frequency Analyzer Help"),
                                               Item(110, "Regression Analyzer Help"),
                                               Item(111, "Conjunction Analyzer Help"),
                                               Item(112, "'OVERDUE' Chart Help"), Item(113, "Frequency Chart Help"),
                                               Item(114, "'Patterns' Help"), Item(117, "Skipping Habit Table Help"),
                                               Item(116, "Archives and Trend Graph Help"),
                                               Item(115, "Enter New or Change Old Data Help"),
                                               Item(118, "Random Generator Help")})}));
  menus.push_back(Bar("menu1", {Help(109, "Frequency Analyzer Help")}));
  menus.push_back(Bar("menu2", {NumberToTest(), Help(110, "Regression Analyzer Help")}));
  menus.push_back(Bar("menu3", {Help(111, "Conjunction Analyzer Help")}));
  menus.push_back(Bar("menu4", {Help(112, "'OVERDUE Chart Help")}));
  auto menu5 = GoBackAndForward();
  menu5.push_back(Help(1131, "Frequency Chart - Chose Date Help"));
  menus.push_back(Bar("menu5", std::move(menu5)));
  menus.push_back(Bar("menu6", {Help(114, "Patterns Help")}));
  menus.push_back(Bar("menu7", {Help(1151, "Entering New or Changing Old Data Help")}));
  auto menu8 = GoBackAndForward();
  menu8.push_back(Help(1161, "Archives and Trend Graph - Select Date Help"));
  menus.push_back(Bar("menu8", std::move(menu8)));
  menus.push_back(Bar("menu9", {NumberToTest(),
                                Popup("Draws to Test", {Item(101, "Past 208 Draws"), Item(102, "Past 104 Draws"),
                                                        Item(103, "Past   52 Draws"), Item(104, "Past   26 Draws"),
                                                        Item(105, "Past   13 Draws"),
                                                        Item(106, "Since April 11, 1992")}),
                                Help(117, "Skipping Habit Table Help")}));
  menus.push_back(Bar("menu0", {Help(118, "Random Number Generator Help")}));
  menus.push_back(Bar("menu_1", {Help(1132, "Frequency Chart Help")}));
  menus.push_back(Bar("menu_2", {NumberToTest(), Help(1162, "Trend Graph Help")}));
  menus.push_back(Bar("menu_3", {Help(1152, "Enter New or Change Old Data Help")}));
  return menus;
}

void CollectIds(const MenuItem& item, std::vector<int>& ids) {
  if (item.Id != 0) ids.push_back(item.Id);
  for (const auto& child : item.Items) CollectIds(child, ids);
}

}  // namespace

const MenuBar& FindMenu(std::string_view name) {
  static const std::vector<MenuBar> menus = BuildMenus();
  static const MenuBar empty;
  for (const auto& menu : menus)
    if (menu.Name == name) return menu;
  return empty;
}

std::vector<int> MenuCommandIds(const MenuBar& bar) {
  std::vector<int> ids;
  for (const auto& popup : bar.Popups) CollectIds(popup, ids);
  return ids;
}

}  // namespace kelvask
