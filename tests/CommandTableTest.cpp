#include <gtest/gtest.h>

#include "tests/ShellFixture.h"

namespace kelvask {
namespace {

struct Opened {
  int Button;
  int ViewState;
  const char* Title;
};

constexpr Opened kMainButtons[] = {
    {1000, 1, "Frequency Analyzer"},
    {1001, 2, "Regression Analyzer"},
    {1002, 3, "Conjunction Analyzer"},
    {1003, 4, "'OVERDUE' Chart"},
    {1004, 5, "Frequency Chart - Select Date"},
    {1005, 6, "Patterns"},
    {1006, 7, "Enter New or Change Old Data - Select Date"},
    {1007, 8, "Archives - Trend Graph Select Date"},
    {1008, 9, "Skipping Habit Table"},
    {1009, 10, "Random Numbers Generator"},
};

TEST(CommandTable, EveryMainButtonOpensItsWindowAndExitReturns) {
  ShellFixture f;
  for (const auto& row : kMainButtons) {
    SCOPED_TRACE(row.Title);
    TWindow& window = f.OpenFromMain(row.Button);
    EXPECT_EQ(window.Title(), row.Title);
    EXPECT_EQ(f.app.State.ViewState, row.ViewState);
    EXPECT_FALSE(f.Main().MenuItemEnabled(12));
    f.host.ClickButton(window, 1013);
    EXPECT_EQ(f.app.State.ViewState, 0);
    EXPECT_EQ(f.app.Windows().size(), 1u);
    EXPECT_TRUE(f.Main().MenuItemEnabled(12));
    EXPECT_TRUE(f.Main().MenuItemEnabled(118));
  }
}

}  // namespace
}  // namespace kelvask

namespace kelvask {
namespace {

// Opens a path of buttons from the main window; returns the window the last one opened.
TWindow& Reach(ShellFixture& f, std::initializer_list<int> path) {
  for (int button : path) f.host.ClickButton(f.Active(), button);
  return f.Active();
}

struct SubRow {
  int DateButton, DateState, SubState, HelpItem;
  const char* SubTitle;
  bool GoItems;  // the date window's menu has "Go Back" and "Go Forward"
};
constexpr SubRow kSubWindows[] = {
    {1004, 5, 11, 1131, "Frequency Chart", true},
    {1006, 7, 13, 1151, "Enter New Data", false},
    {1007, 8, 12, 1161, "Trend Graph", true},
};

std::vector<std::string> Expected(const char* verb, std::initializer_list<int> ids) {
  std::vector<std::string> lines;
  for (int id : ids) lines.push_back(std::string(verb) + " " + std::to_string(id));
  return lines;
}

std::vector<std::string> MenuLog(const HeadlessHost& host) {
  std::vector<std::string> lines;
  for (const auto& line : host.Log())
    if (line.rfind("grey ", 0) == 0 || line.rfind("enable ", 0) == 0) lines.push_back(line);
  return lines;
}

TEST(CommandTable, MainMenuGreysAndEnablesInOrder) {
  ShellFixture f;
  f.host.ClearLog();
  TWindow& window = f.OpenFromMain(1003);
  EXPECT_EQ(MenuLog(f.host), Expected("grey", {12, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118}));
  f.host.ClearLog();
  f.host.ClickButton(window, 1013);
  EXPECT_EQ(MenuLog(f.host), Expected("enable", {12, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118}));
}

TEST(CommandTable, MainButtonsAndExitProgramAreIgnoredWhileAWindowIsOpen) {
  ShellFixture f;
  TWindow& frequency = f.OpenFromMain(1000);
  for (int button = 1000; button <= 1010; ++button) f.host.ClickButton(f.Main(), button);
  EXPECT_EQ(f.app.State.ViewState, 1);
  EXPECT_EQ(f.app.Windows().size(), 2u);
  EXPECT_EQ(&f.Active(), &frequency);
  EXPECT_FALSE(f.host.QuitRequested());
  f.host.ClickButton(frequency, 1013);
  f.host.ClickButton(f.Main(), 1010);  // works again at ViewState 0
  EXPECT_TRUE(f.host.QuitRequested());
  EXPECT_FALSE(f.app.Running());
}

TEST(CommandTable, SubWindowsOpenAndReturnToTheirDateWindow) {
  for (const auto& row : kSubWindows) {
    SCOPED_TRACE(row.SubTitle);
    ShellFixture f;
    TWindow& date = f.OpenFromMain(row.DateButton);
    EXPECT_EQ(f.app.State.ViewState, row.DateState);
    f.host.ClearLog();
    f.host.ClickButton(date, 1020);
    TWindow& sub = f.Active();
    EXPECT_EQ(sub.Title(), row.SubTitle);
    EXPECT_EQ(sub.Owner(), &date);
    EXPECT_EQ(f.app.State.ViewState, row.SubState);
    if (row.GoItems)
      EXPECT_EQ(MenuLog(f.host), Expected("grey", {row.HelpItem, 301, 401, 302, 402, 303, 403, 304, 404}));
    else
      EXPECT_EQ(MenuLog(f.host), Expected("grey", {row.HelpItem}));
    f.host.ClearLog();
    f.host.ClickButton(sub, 1017);
    EXPECT_EQ(f.app.State.ViewState, row.DateState);
    EXPECT_EQ(&f.Active(), &date);
    // Items the date window's menu lacks are skipped without a trace.
    if (row.GoItems)
      EXPECT_EQ(MenuLog(f.host), Expected("enable", {301, 401, 302, 402, 303, 403, 304, 404, row.HelpItem}));
    else
      EXPECT_EQ(MenuLog(f.host), Expected("enable", {row.HelpItem}));
    EXPECT_FALSE(f.Main().MenuItemEnabled(12));  // the main menu stays grey
    f.host.ClickButton(date, 1013);
    EXPECT_EQ(f.app.State.ViewState, 0);
    EXPECT_TRUE(f.Main().MenuItemEnabled(12));
  }
}

TEST(CommandTable, AnOpenSubWindowBlocksItsDateWindow) {
  ShellFixture f;
  TWindow& date = f.OpenFromMain(1004);
  f.host.ClickButton(date, 1020);
  TWindow& chart = f.Active();
  const int selected = f.app.State.SelectedDraw;
  for (int button : {1013, 1020, 1021, 1022, 1023, 1024, 1025, 1026}) f.host.ClickButton(date, button);
  for (int item : {301, 401, 304, 404, 1131}) f.host.ChooseMenuItem(date, item);
  EXPECT_EQ(f.app.State.ViewState, 11);
  EXPECT_EQ(f.app.State.SelectedDraw, selected);
  EXPECT_EQ(f.app.Windows().size(), 3u);
  EXPECT_EQ(&f.Active(), &chart);
  EXPECT_TRUE(f.host.Boxes().empty());
  // Nothing of the main window works either.
  f.host.ClickButton(f.Main(), 1010);
  EXPECT_TRUE(f.app.Running());
}

TEST(CommandTable, TestedNumberWrapsAndCarriesAcrossWindows) {
  ShellFixture f;
  TWindow& regression = f.OpenFromMain(1001);
  EXPECT_EQ(f.app.State.TestedNumber, 1);
  f.host.ClickButton(regression, 1015);
  EXPECT_EQ(f.app.State.TestedNumber, 35);
  f.host.ClickButton(regression, 1016);
  EXPECT_EQ(f.app.State.TestedNumber, 1);
  f.host.ChooseMenuItem(regression, 635);
  f.host.ClickButton(regression, 1016);
  EXPECT_EQ(f.app.State.TestedNumber, 1);
  f.host.ChooseMenuItem(regression, 617);
  f.host.ClickButton(regression, 1013);
  f.OpenFromMain(1008);
  EXPECT_EQ(f.app.State.TestedNumber, 17);
}

TEST(CommandTable, ConstructorsResetDrawsToTest) {
  for (int button : {1000, 1001, 1002, 1003, 1005, 1008}) {
    SCOPED_TRACE(button);
    ShellFixture f;
    f.app.State.DrawsToTest = 4;
    f.OpenFromMain(button);
    EXPECT_EQ(f.app.State.DrawsToTest, 1);
  }
  ShellFixture f;
  TWindow& frequency = f.OpenFromMain(1000);
  f.host.ClickButton(frequency, 719);
  EXPECT_EQ(f.app.State.DrawsToTest, 3);
  TWindow& skipping = Reach(f, {1013, 1008});
  f.host.ChooseMenuItem(skipping, 106);
  EXPECT_EQ(f.app.State.DrawsToTest, 6);
}

// The skipping window redraws its table at once; every other window asks for a repaint that
// is served when the loop is idle, merged into one pass however many requests came first.
TEST(CommandTable, SkippingRunsAtOnceOthersRepaintWhenIdle) {
  ShellFixture f;
  TWindow& skipping = f.OpenFromMain(1008);
  int presents = f.host.PresentCount();
  f.host.ChooseMenuItem(skipping, 605, /*idle=*/false);
  EXPECT_EQ(f.app.State.TestedNumber, 5);
  EXPECT_FALSE(f.host.RepaintWaiting());
  EXPECT_EQ(f.host.PresentCount(), presents + 1);
  f.host.ClickButton(skipping, 1016, false);
  f.host.ChooseMenuItem(skipping, 103, false);
  EXPECT_FALSE(f.host.RepaintWaiting());
  EXPECT_EQ(f.host.PresentCount(), presents + 3);

  TWindow& regression = Reach(f, {1013, 1001});
  presents = f.host.PresentCount();
  f.host.ClickButton(regression, 1016, false);
  f.host.ClickButton(regression, 1016, false);
  f.host.ChooseMenuItem(regression, 620, false);
  EXPECT_TRUE(f.host.RepaintWaiting());
  EXPECT_TRUE(regression.RepaintPending());
  EXPECT_EQ(f.host.PresentCount(), presents);
  f.host.RunUntilIdle();
  EXPECT_EQ(f.host.PresentCount(), presents + 1);
  EXPECT_FALSE(regression.RepaintPending());
}

// A repaint keeps what lies outside (3, 3)-(637, 394); uncovering a window erases it all.
TEST(CommandTable, RepaintKeepsTheBorderUncoverErasesEverything) {
  ShellFixture f;
  TWindow& random = f.OpenFromMain(1009);
  random.Surface().BeginPass(PassKind::Immediate, false);
  random.Surface().FillBox(0, 400, 20, 420, 1, Colour::Red);  // below the repaint rectangle
  f.host.ClickButton(random, 1019);
  EXPECT_TRUE(random.Surface().Is(0, 410, Colour::Red));
  f.Main().Surface().BeginPass(PassKind::Immediate, false);
  f.Main().Surface().FillBox(0, 400, 20, 420, 1, Colour::Red);
  f.host.ClickButton(random, 1013);
  EXPECT_TRUE(f.Main().Surface().Is(0, 410, Colour::LightGray));
  EXPECT_TRUE(f.Main().Surface().Is(230, 100, Colour::Green));  // the logo panel came back
}

TEST(CommandTable, InternalCommandsRunOnTheActiveWindowAtOnce) {
  ShellFixture f;
  f.OpenFromMain(1008);
  const int presents = f.host.PresentCount();
  f.Main().Command(RedrawSkipTable);  // sent to the main window, run by the active one
  EXPECT_EQ(f.host.PresentCount(), presents + 1);
  EXPECT_FALSE(f.host.RepaintWaiting());
}

TEST(CommandTable, WindowManagerCloseActsAsExit) {
  ShellFixture f;
  TWindow& date = f.OpenFromMain(1007);
  f.host.ClickButton(date, 1020);
  f.host.CloseWindow(date);  // ignored while its sub-window is open
  EXPECT_EQ(f.app.State.ViewState, 12);
  f.host.CloseWindow(f.Active());
  EXPECT_EQ(f.app.State.ViewState, 8);
  EXPECT_EQ(&f.Active(), &date);
  f.host.CloseWindow(date);
  EXPECT_EQ(f.app.State.ViewState, 0);
  EXPECT_TRUE(f.Main().MenuItemEnabled(109));
  EXPECT_EQ(f.app.Windows().size(), 1u);
}

TEST(CommandTable, ClosingTheMainWindowEndsTheProgramAtAnyLevel) {
  ShellFixture f;
  Reach(f, {1006, 1020});
  f.host.ClearLog();
  f.host.CloseWindow(f.Main());
  EXPECT_TRUE(f.host.QuitRequested());
  EXPECT_FALSE(f.app.Running());
  // Owned windows go first, top down.
  EXPECT_EQ(f.host.Log(), (std::vector<std::string>{"destroyed Enter New Data",
                                                     "destroyed Enter New or Change Old Data - Select Date",
                                                     "destroyed Kelvask"}));
}

TEST(CommandTable, EventsForClosedWindowsAndMissingControlsAreDropped) {
  ShellFixture f;
  TWindow& frequency = f.OpenFromMain(1000);
  f.host.ClickButton(frequency, 1016);  // the frequency window has no "Number UP"
  EXPECT_EQ(f.app.State.TestedNumber, 1);
  f.host.ClickButton(frequency, 1013);
  EXPECT_EQ(f.app.Windows().size(), 1u);
  f.host.ClickButton(frequency, 719);  // the closed window's object lingers; its events do not
  EXPECT_EQ(f.app.State.DrawsToTest, 1);
  f.host.ChooseMenuItem(f.Main(), 601);  // not in the main menu
  EXPECT_EQ(f.app.State.TestedNumber, 1);
}

}  // namespace
}  // namespace kelvask
