// "Show What Chance Gives" in the windows: the menu, the one shared check, and the reference
// each view draws only where its figures are not, leaving every pixel as it was when off.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/catalog/Scenes.h"
#include "resources/Menus.h"
#include "support/ShellFixture.h"

namespace kelvask {
namespace {

// The scenes of the windows with a Chance menu, with the options their pictures use.
struct ChanceScene {
  const char* Name;
  SceneOptions Options;
};
const ChanceScene kChanceScenes[] = {
    {"frequency", {.Window = 52}},
    {"frequency", {.Window = 208}},
    {"regression", {.Number = 23}},
    {"conjunction", {.Window = 208, .Number = 23}},
    {"conjunction", {.Window = 13, .Number = 23}},
    {"overdue", {}},
    {"patterns", {.Number = 23}},
    {"skipping", {.Window = 0, .Number = 23}},
    {"skipping", {.Window = 13, .Number = 1}},
    {"random", {}},
    {"freqchart", {}},
    {"freqchart", {.Draw = 10}},
    {"trend", {.Number = 23, .From = 0}},
};

SceneResult Render(const ChanceScene& scene, bool chance) {
  SceneOptions options = scene.Options;
  options.Chance = chance;
  return RenderScene(scene.Name, options, DrawHistory::Builtin());
}

// Every pixel the view draws without the reference (anything not background) is the same
// with it: the reference covers no figure. And it does draw something.
TEST(ChanceWindows, TheReferenceCoversNoFigure) {
  for (const auto& scene : kChanceScenes) {
    SCOPED_TRACE(scene.Name);
    const SceneResult off = Render(scene, false), on = Render(scene, true);
    ASSERT_TRUE(off.Ok && on.Ok) << off.Error << on.Error;
    int covered = 0, added = 0;
    std::pair<int, int> first;
    for (int y = 0; y < Canvas::Height; ++y) {
      for (int x = 0; x < Canvas::Width; ++x) {
        const bool figure = !off.Picture.Is(x, y, Colour::LightGray);
        if (figure && off.Picture.Pixel(x, y) != on.Picture.Pixel(x, y) && covered++ == 0) first = {x, y};
        if (!figure && !on.Picture.Is(x, y, Colour::LightGray)) ++added;
      }
    }
    EXPECT_EQ(covered, 0) << "the first at " << first.first << "," << first.second;
    EXPECT_GT(added, 100);
  }
}

// Off at start in every window, one check for all: set in one window, it stands in the next
// one opened, and switching it off repaints the window exactly as it was.
TEST(ChanceWindows, OneCheckForEveryWindowAndOffRestoresEveryPixel) {
  ShellFixture f;
  TWindow& frequency = f.OpenFromMain(CommandId::OpenFrequency);
  ASSERT_TRUE(frequency.HasMenuItem(CommandId::ShowChance));
  EXPECT_FALSE(frequency.MenuItemChecked(CommandId::ShowChance));
  const Canvas before = frequency.Surface();
  f.host.ChooseMenuItem(frequency, CommandId::ShowChance);
  EXPECT_TRUE(frequency.MenuItemChecked(CommandId::ShowChance));
  EXPECT_EQ(f.host.Log().back(), "check 1210");
  EXPECT_NE(frequency.Surface().Pixels(), before.Pixels());
  f.host.ClickButton(frequency, CommandId::Exit);

  TWindow& skipping = f.OpenFromMain(CommandId::OpenSkipping);
  EXPECT_TRUE(skipping.MenuItemChecked(CommandId::ShowChance));
  const Canvas withChance = skipping.Surface();
  f.host.ChooseMenuItem(skipping, CommandId::ShowChance);
  EXPECT_EQ(f.host.Log().back(), "clear 1210");
  EXPECT_FALSE(f.app.State.ShowChance);
  // The skip table's paint draws no background: the reference must still be gone.
  EXPECT_EQ(skipping.Surface().Pixels(), RenderScene("skipping", {}, DrawHistory::Builtin()).Picture.Pixels());
  EXPECT_NE(withChance.Pixels(), skipping.Surface().Pixels());
  f.host.ClickButton(skipping, CommandId::Exit);
  EXPECT_FALSE(f.OpenFromMain(CommandId::OpenRegression).MenuItemChecked(CommandId::ShowChance));
}

// A number changed by the skip table's own redraw updates the reference with the table.
TEST(ChanceWindows, SkipTableAndPatternFieldRedrawTheirReference) {
  ShellFixture f;
  TWindow& skipping = f.OpenFromMain(CommandId::OpenSkipping);
  f.host.ChooseMenuItem(skipping, CommandId::ShowChance);
  f.host.ClickButton(skipping, CommandId::NumberUp);
  EXPECT_EQ(skipping.Surface().Pixels(),
            RenderScene("skipping", {.Number = 2, .Chance = true}, DrawHistory::Builtin()).Picture.Pixels());
  f.host.ClickButton(skipping, CommandId::Exit);

  TWindow& patterns = f.OpenFromMain(CommandId::OpenPatterns);
  f.host.LeftClick(patterns, 100, 34 + 9 * 22);  // number 23
  EXPECT_EQ(patterns.Surface().Pixels(),
            RenderScene("patterns", {.Number = 23, .Chance = true}, DrawHistory::Builtin()).Picture.Pixels());
}

// The Chance popup stands left of Help in the menu of each window that shows a reference,
// its first item a check item, and in no other window's menu.
TEST(ChanceWindows, TheChancePopupStandsLeftOfHelp) {
  const std::pair<const char*, bool> kMenus[] = {
      {"menu1", true},  {"menu2", true},  {"menu3", true},   {"menu4", true},   {"menu6", true},
      {"menu9", true},  {"menu0", true},  {"menu_1", true},  {"menu_2", true},  {"menum", false},
      {"menu5", false}, {"menu7", false}, {"menu8", false},  {"menu_3", false},
  };
  for (const auto& [name, hasChance] : kMenus) {
    SCOPED_TRACE(name);
    const MenuBar& bar = FindMenu(name);
    ASSERT_GE(bar.Popups.size(), 1u);
    EXPECT_EQ(bar.Popups.back().Text, "Help");
    const auto ids = MenuCommandIds(bar);
    EXPECT_EQ(std::find(ids.begin(), ids.end(), CommandId::ShowChance) != ids.end(), hasChance);
    if (!hasChance) continue;
    const MenuItem& chance = bar.Popups[bar.Popups.size() - 2];
    EXPECT_EQ(chance.Text, "Chance");
    ASSERT_EQ(chance.Items.size(), 2u);
    EXPECT_EQ(chance.Items[0].Text, "Show What Chance Gives");
    EXPECT_TRUE(chance.Items[0].Checkable);
    EXPECT_EQ(chance.Items[1].Id, CommandId::ChanceHelp);
    EXPECT_EQ(bar.RightAlignedFrom, static_cast<int>(bar.Popups.size()) - 2);
  }
}

TEST(ChanceWindows, RenderRefusesChanceForAWindowWithoutIt) {
  const auto result = RenderScene("chartdate", {.Chance = true}, DrawHistory::Builtin());
  EXPECT_FALSE(result.Ok);
  EXPECT_EQ(result.Error, "--chance applies to a window with a Chance menu, which 'chartdate' has not");
}

}  // namespace
}  // namespace kelvask
