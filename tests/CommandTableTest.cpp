/*
 * Drives the application through a headless host, clicking buttons, choosing menu items and
 * closing windows, then checks the view state, the window list, the menu items and the repaints. A
 * test builds a ShellFixture, opens windows from the main one and compares what the host and the
 * application report. Clicks and menu choices let the loop run until idle unless false is passed,
 * which leaves a requested repaint waiting so that it can be observed. Tests that compare log
 * lines clear the log just before the step they check, because earlier steps write to the same
 * log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/ShellFixture.h"

namespace kelvask {
namespace {

// What one main-window button must lead to: the view state while its window is open and that
// window's exact title.
struct Opened {
  CommandId Button;
  View ViewState;
  const char* Title;
};

// Several tests walk this table, so a row added here is checked for opening and returning, for
// being ignored while another window is open, and for its menu items.
constexpr Opened kMainButtons[] = {
    {CommandId::OpenFrequency, View::Frequency, "Frequency Analyzer"},
    {CommandId::OpenRegression, View::Regression, "Regression Analyzer"},
    {CommandId::OpenConjunction, View::Conjunction, "Conjunction Analyzer"},
    {CommandId::OpenOverdue, View::Overdue, "'OVERDUE' Chart"},
    {CommandId::OpenChartDate, View::ChartDate, "Frequency Chart - Select Date"},
    {CommandId::OpenPatterns, View::Patterns, "Patterns"},
    {CommandId::OpenEntryDate, View::EntryDate, "Enter New or Change Old Data - Select Date"},
    {CommandId::OpenTrendDate, View::TrendDate, "Archives - Trend Graph Select Date"},
    {CommandId::OpenSkipping, View::Skipping, "Skipping Habit Table"},
    {CommandId::OpenRandom, View::Random, "Random Numbers Generator"},
};

// One fixture serves all the rows, so each button is pressed in the state that the previous Exit
// left behind. A window that did not return fully to Main would also upset the rows after it.
TEST(CommandTable, EveryMainButtonOpensItsWindowAndExitReturns) {
  ShellFixture f;
  for (const auto& row : kMainButtons) {
    SCOPED_TRACE(row.Title);
    TWindow& window = f.OpenFromMain(row.Button);
    EXPECT_EQ(window.Title(), row.Title);
    EXPECT_EQ(f.app.State.ViewState, row.ViewState);
    EXPECT_FALSE(f.Main().MenuItemEnabled(CommandId::About));
    f.host.ClickButton(window, CommandId::Exit);
    EXPECT_EQ(f.app.State.ViewState, View::Main);
    // Only the main window may remain in the list, so the closed one has to leave it as part of
    // Exit.
    EXPECT_EQ(f.app.Windows().size(), 1u);
    EXPECT_TRUE(f.Main().MenuItemEnabled(CommandId::About));
    EXPECT_TRUE(f.Main().MenuItemEnabled(CommandId::RandomHelp));
  }
}

}  // namespace
}  // namespace kelvask

namespace kelvask {
namespace {

// Opens a path of buttons from the main window; returns the window the last one opened.
TWindow& Reach(ShellFixture& f, std::initializer_list<CommandId> path) {
  // Each click goes to the window that is active at that moment, so a path may also lead back:
  // {Exit, OpenSkipping} closes the current window and then presses a button of the main one. An
  // ignored click goes unreported here and simply leaves the same window active.
  for (CommandId button : path) f.host.ClickButton(f.Active(), button);
  return f.Active();
}

// A date window and the sub-window it opens, with the menu changes expected on the way in and out.
struct SubRow {
  CommandId DateButton;
  View DateState, SubState;
  int HelpItem;  // as the host's log shows it
  const char* SubTitle;
  bool GoItems;  // the date window's menu has "Go Back" and "Go Forward"
};
constexpr SubRow kSubWindows[] = {
    {CommandId::OpenChartDate, View::ChartDate, View::FreqChart, 1131, "Frequency Chart", true},
    {CommandId::OpenEntryDate, View::EntryDate, View::Entry, 1151, "Enter New Data", false},
    {CommandId::OpenTrendDate, View::TrendDate, View::TrendGraph, 1161, "Trend Graph", true},
};

// Builds lines in the form the host logs them, so Expected("grey", {301, 401}) gives "grey 301"
// and "grey 401", in the order of the ids.
std::vector<std::string> Expected(const char* verb, std::initializer_list<int> ids) {
  std::vector<std::string> lines;
  for (int id : ids) lines.push_back(std::string(verb) + " " + std::to_string(id));
  return lines;
}

// Keeps the menu lines in log order and drops the others, such as "destroyed Kelvask". The rfind
// with position 0 is a prefix test, so the words must start the line.
std::vector<std::string> MenuLog(const HeadlessHost& host) {
  std::vector<std::string> lines;
  for (const auto& line : host.Log())
    if (line.rfind("grey ", 0) == 0 || line.rfind("enable ", 0) == 0) lines.push_back(line);
  return lines;
}

// Whole lists are compared, so an extra, missing or reordered menu change fails the test just as a
// wrong id does.
TEST(CommandTable, MainMenuGreysAndEnablesInOrder) {
  ShellFixture f;
  f.host.ClearLog();
  TWindow& window = f.OpenFromMain(CommandId::OpenOverdue);
  // The File items, About, the Help items, the Chance popup's three items, then the Edit items.
  EXPECT_EQ(MenuLog(f.host), Expected("grey", {1201, 1202, 12, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 1221,
                                               1222, 1223, 2001, 2002}));
  f.host.ClearLog();
  f.host.ClickButton(window, CommandId::Exit);
  // Undo stays grey: a history kept in memory only has no journal and nothing to undo.
  auto enabled = Expected("enable", {1201, 1202, 12, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 1221, 1222, 1223});
  // Item 2001 is logged as grey on the way back although opening the window had already greyed it,
  // so the log shows a setting even when it changes nothing.
  enabled.insert(enabled.end(), {"grey 2001", "enable 2002"});
  EXPECT_EQ(MenuLog(f.host), enabled);
}

// A host told to keep no log (the soak's) still gets every change; it only writes none down.
TEST(CommandTable, AHostKeepingNoLogSeesTheSameMenuChanges) {
  ShellFixture f;
  f.host.KeepsLog = false;
  f.host.ClearLog();
  TWindow& window = f.OpenFromMain(CommandId::OpenOverdue);
  // With no log to read, the change is checked on the window's own menu state.
  EXPECT_FALSE(f.Main().MenuItemEnabled(CommandId::ImportResults));
  f.host.ClickButton(window, CommandId::Exit);
  EXPECT_TRUE(f.Main().MenuItemEnabled(CommandId::ImportResults));
  EXPECT_TRUE(f.host.Log().empty());
}

TEST(CommandTable, MainButtonsAndExitProgramAreIgnoredWhileAWindowIsOpen) {
  ShellFixture f;
  TWindow& frequency = f.OpenFromMain(CommandId::OpenFrequency);
  // The table includes OpenFrequency itself, so this also shows that a second copy of the open
  // window is not created. The count stays at 2, the main window and the frequency window.
  for (const auto& row : kMainButtons) f.host.ClickButton(f.Main(), row.Button);
  f.host.ClickButton(f.Main(), CommandId::ExitProgram);
  EXPECT_EQ(f.app.State.ViewState, View::Frequency);
  EXPECT_EQ(f.app.Windows().size(), 2u);
  EXPECT_EQ(&f.Active(), &frequency);
  EXPECT_FALSE(f.host.QuitRequested());
  f.host.ClickButton(frequency, CommandId::Exit);
  f.host.ClickButton(f.Main(), CommandId::ExitProgram);  // works again at ViewState 0
  EXPECT_TRUE(f.host.QuitRequested());
  EXPECT_FALSE(f.app.Running());
}

TEST(CommandTable, SubWindowsOpenAndReturnToTheirDateWindow) {
  for (const auto& row : kSubWindows) {
    SCOPED_TRACE(row.SubTitle);
    ShellFixture f;
    TWindow& date = f.OpenFromMain(row.DateButton);
    EXPECT_EQ(f.app.State.ViewState, row.DateState);
    // Drops the lines written while the date window opened, leaving those of the sub-window alone.
    f.host.ClearLog();
    f.host.ClickButton(date, CommandId::OpenSubWindow);
    TWindow& sub = f.Active();
    EXPECT_EQ(sub.Title(), row.SubTitle);
    EXPECT_EQ(sub.Owner(), &date);
    EXPECT_EQ(f.app.State.ViewState, row.SubState);
    // The help item comes first when the sub-window opens and last when it closes. For the chart
    // this means 1131, then 301 to 404 on the way in, and 301 to 404, then 1131 on the way back.
    if (row.GoItems)
      EXPECT_EQ(MenuLog(f.host), Expected("grey", {row.HelpItem, 301, 401, 302, 402, 303, 403, 304, 404}));
    else
      EXPECT_EQ(MenuLog(f.host), Expected("grey", {row.HelpItem}));
    f.host.ClearLog();
    f.host.ClickButton(sub, CommandId::ExitToDateWindow);
    EXPECT_EQ(f.app.State.ViewState, row.DateState);
    EXPECT_EQ(&f.Active(), &date);
    // Items the date window's menu lacks are skipped without a trace.
    if (row.GoItems)
      EXPECT_EQ(MenuLog(f.host), Expected("enable", {301, 401, 302, 402, 303, 403, 304, 404, row.HelpItem}));
    else
      EXPECT_EQ(MenuLog(f.host), Expected("enable", {row.HelpItem}));
    EXPECT_FALSE(f.Main().MenuItemEnabled(CommandId::About));  // the main menu stays grey
    f.host.ClickButton(date, CommandId::Exit);
    EXPECT_EQ(f.app.State.ViewState, View::Main);
    EXPECT_TRUE(f.Main().MenuItemEnabled(CommandId::About));
  }
}

TEST(CommandTable, AnOpenSubWindowBlocksItsDateWindow) {
  ShellFixture f;
  TWindow& date = f.OpenFromMain(CommandId::OpenChartDate);
  f.host.ClickButton(date, CommandId::OpenSubWindow);
  TWindow& chart = f.Active();
  // The draw buttons and the Go items would show up as a changed selection, so the value is kept
  // for comparison after they have been tried.
  const int selected = f.app.State.SelectedDraw;
  for (CommandId button :
       {CommandId::Exit, CommandId::OpenSubWindow, CommandId::OneDrawBack, CommandId::OneDrawAhead,
        CommandId::EightDrawsBack, CommandId::EightDrawsAhead, CommandId::FirstEnteredDraw, CommandId::LastEnteredDraw})
    f.host.ClickButton(date, button);
  // Menu choices are tried as well as buttons, since they reach the window by another route. A
  // help box would change neither the selection nor the view state, which is why the host's list
  // of boxes is checked too.
  for (CommandId item : {CommandId::GoBack100, CommandId::GoForward100, CommandId::GoBack1000, CommandId::GoForward1000,
                         CommandId::ChartDateHelp})
    f.host.ChooseMenuItem(date, item);
  EXPECT_EQ(f.app.State.ViewState, View::FreqChart);
  EXPECT_EQ(f.app.State.SelectedDraw, selected);
  EXPECT_EQ(f.app.Windows().size(), 3u);
  EXPECT_EQ(&f.Active(), &chart);
  EXPECT_TRUE(f.host.Boxes().empty());
  // Nothing of the main window works either.
  f.host.ClickButton(f.Main(), CommandId::ExitProgram);
  EXPECT_TRUE(f.app.Running());
}

// The number runs from 1 to 35 and wraps at both ends: down from 1 gives 35 and up from 35 gives
// 1. It is held in the application's state and not in a window, so 17 chosen here is still set
// after Exit, when the skipping window opens.
TEST(CommandTable, TestedNumberWrapsAndCarriesAcrossWindows) {
  ShellFixture f;
  TWindow& regression = f.OpenFromMain(CommandId::OpenRegression);
  EXPECT_EQ(f.app.State.TestedNumber, 1);
  f.host.ClickButton(regression, CommandId::NumberDown);
  EXPECT_EQ(f.app.State.TestedNumber, 35);
  f.host.ClickButton(regression, CommandId::NumberUp);
  EXPECT_EQ(f.app.State.TestedNumber, 1);
  f.host.ChooseMenuItem(regression, TestedNumberCommand(35));
  f.host.ClickButton(regression, CommandId::NumberUp);
  EXPECT_EQ(f.app.State.TestedNumber, 1);
  f.host.ChooseMenuItem(regression, TestedNumberCommand(17));
  f.host.ClickButton(regression, CommandId::Exit);
  f.OpenFromMain(CommandId::OpenSkipping);
  EXPECT_EQ(f.app.State.TestedNumber, 17);
}

TEST(CommandTable, ConstructorsResetDrawsToTest) {
  for (CommandId button : {CommandId::OpenFrequency, CommandId::OpenRegression, CommandId::OpenConjunction,
                           CommandId::OpenOverdue, CommandId::OpenPatterns, CommandId::OpenSkipping}) {
    SCOPED_TRACE(button);
    ShellFixture f;
    // A value other than 1 is planted first, as the starting value could otherwise hide a
    // constructor that leaves the field alone.
    f.app.State.DrawsToTest = 4;
    f.OpenFromMain(button);
    EXPECT_EQ(f.app.State.DrawsToTest, 1);
  }
  ShellFixture f;
  TWindow& frequency = f.OpenFromMain(CommandId::OpenFrequency);
  f.host.ClickButton(frequency, CommandId::Window52);
  EXPECT_EQ(f.app.State.DrawsToTest, 3);
  // The path closes the frequency window first, because main buttons do nothing while it is open.
  TWindow& skipping = Reach(f, {CommandId::Exit, CommandId::OpenSkipping});
  f.host.ChooseMenuItem(skipping, CommandId::TestAllDraws);
  EXPECT_EQ(f.app.State.DrawsToTest, 6);
}

// The skipping window redraws its table at once; every other window asks for a repaint that
// is served when the loop is idle, merged into one pass however many requests came first.
TEST(CommandTable, SkippingRunsAtOnceOthersRepaintWhenIdle) {
  ShellFixture f;
  TWindow& skipping = f.OpenFromMain(CommandId::OpenSkipping);
  int presents = f.host.PresentCount();
  f.host.ChooseMenuItem(skipping, TestedNumberCommand(5), /*idle=*/false);
  EXPECT_EQ(f.app.State.TestedNumber, 5);
  EXPECT_FALSE(f.host.RepaintWaiting());
  EXPECT_EQ(f.host.PresentCount(), presents + 1);
  f.host.ClickButton(skipping, CommandId::NumberUp, false);
  f.host.ChooseMenuItem(skipping, CommandId::TestLast52, false);
  EXPECT_FALSE(f.host.RepaintWaiting());
  // Counted from the first reading: the choice of 5, the button and the 52-draw item have each
  // presented once.
  EXPECT_EQ(f.host.PresentCount(), presents + 3);

  TWindow& regression = Reach(f, {CommandId::Exit, CommandId::OpenRegression});
  // Read again because closing one window and opening the other may present as well, and those
  // passes must not be counted below.
  presents = f.host.PresentCount();
  f.host.ClickButton(regression, CommandId::NumberUp, false);
  f.host.ClickButton(regression, CommandId::NumberUp, false);
  f.host.ChooseMenuItem(regression, TestedNumberCommand(20), false);
  EXPECT_TRUE(f.host.RepaintWaiting());
  EXPECT_TRUE(regression.RepaintPending());
  // Three requests have come in and nothing has been presented yet; running the loop then adds a
  // single present for all of them.
  EXPECT_EQ(f.host.PresentCount(), presents);
  f.host.RunUntilIdle();
  EXPECT_EQ(f.host.PresentCount(), presents + 1);
  EXPECT_FALSE(regression.RepaintPending());
}

// A repaint keeps what lies outside (3, 3)-(637, 394); uncovering a window erases it all.
TEST(CommandTable, RepaintKeepsTheBorderUncoverErasesEverything) {
  ShellFixture f;
  TWindow& random = f.OpenFromMain(CommandId::OpenRandom);
  // The test paints its own red mark in a pass of its own, separate from the window's repaint, to
  // see later whether that mark survives.
  random.Surface().Draw().BeginPass(PassKind::Immediate, false);
  random.Surface().Draw().FillBox({0, 400, 20, 420}, 1, Colour::Red);  // below the repaint rectangle
  f.host.ClickButton(random, CommandId::NewRandomNumbers);
  EXPECT_TRUE(random.Surface().Is(0, 410, Colour::Red));
  // The main window gets the same mark while it is covered, so its disappearance after Exit shows
  // that the uncovered window was erased beyond the repaint rectangle.
  f.Main().Surface().Draw().BeginPass(PassKind::Immediate, false);
  f.Main().Surface().Draw().FillBox({0, 400, 20, 420}, 1, Colour::Red);
  f.host.ClickButton(random, CommandId::Exit);
  EXPECT_TRUE(f.Main().Surface().Is(0, 410, Colour::LightGray));
  EXPECT_TRUE(f.Main().Surface().Is(230, 100, Colour::Green));  // the logo panel came back
}

TEST(CommandTable, InternalCommandsRunOnTheActiveWindowAtOnce) {
  ShellFixture f;
  f.OpenFromMain(CommandId::OpenSkipping);
  const int presents = f.host.PresentCount();
  // The count must rise within this call, with no repaint left waiting.
  f.Main().Command(CommandId::RedrawSkipTable);  // sent to the main window, run by the active one
  EXPECT_EQ(f.host.PresentCount(), presents + 1);
  EXPECT_FALSE(f.host.RepaintWaiting());
}

TEST(CommandTable, WindowManagerCloseActsAsExit) {
  ShellFixture f;
  TWindow& date = f.OpenFromMain(CommandId::OpenTrendDate);
  f.host.ClickButton(date, CommandId::OpenSubWindow);
  f.host.CloseWindow(date);  // ignored while its sub-window is open
  EXPECT_EQ(f.app.State.ViewState, View::TrendGraph);
  // Closing goes up one level at a time, so the sub-window returns to its date window and not to
  // the main one.
  f.host.CloseWindow(f.Active());
  EXPECT_EQ(f.app.State.ViewState, View::TrendDate);
  EXPECT_EQ(&f.Active(), &date);
  f.host.CloseWindow(date);
  EXPECT_EQ(f.app.State.ViewState, View::Main);
  EXPECT_TRUE(f.Main().MenuItemEnabled(CommandId::FrequencyHelp));
  EXPECT_EQ(f.app.Windows().size(), 1u);
}

TEST(CommandTable, ClosingTheMainWindowEndsTheProgramAtAnyLevel) {
  ShellFixture f;
  // Three windows are now open, one owned by the next, the deepest level these tables reach.
  Reach(f, {CommandId::OpenEntryDate, CommandId::OpenSubWindow});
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
  TWindow& frequency = f.OpenFromMain(CommandId::OpenFrequency);
  f.host.ClickButton(frequency, CommandId::NumberUp);  // the frequency window has no "Number UP"
  EXPECT_EQ(f.app.State.TestedNumber, 1);
  f.host.ClickButton(frequency, CommandId::Exit);
  EXPECT_EQ(f.app.Windows().size(), 1u);
  f.host.ClickButton(frequency, CommandId::Window52);  // the closed window's object lingers; its events do not
  // Window52 would have set this to 3, so the 1 shows that the click on the closed window was
  // dropped.
  EXPECT_EQ(f.app.State.DrawsToTest, 1);
  f.host.ChooseMenuItem(f.Main(), TestedNumberCommand(1));  // not in the main menu
  EXPECT_EQ(f.app.State.TestedNumber, 1);
}

}  // namespace
}  // namespace kelvask

namespace kelvask {
namespace {

// A window knows exactly the items of its menu, however deep they sit, and each item greys
// and enables on its own: every analysis window's bar, with ids from below the first item to
// past the last.
TEST(CommandTable, AWindowsMenuItemsAreExactlyItsBarsAndGreyOneByOne) {
  ShellFixture f;
  for (const auto& row : kMainButtons) {
    TWindow& window = f.OpenFromMain(row.Button);
    SCOPED_TRACE(row.Title);
    const auto listed = MenuCommandIds(window.Menu());
    // An empty list would let the greying loop further down pass without checking anything.
    ASSERT_FALSE(listed.empty());
    for (int value = -2; value <= 1200; ++value) {
      const CommandId id = CommandFromValue(value);
      const bool inMenu = std::find(listed.begin(), listed.end(), id) != listed.end();
      // ASSERT ends the test at the first wrong id; the sweep covers 1203 values for each window,
      // and EXPECT would report every mismatch.
      ASSERT_EQ(window.HasMenuItem(id), inMenu) << value;
      // An id that is not in the menu reads as not enabled, just like a greyed one, so HasMenuItem
      // is needed to tell the two apart.
      ASSERT_EQ(window.MenuItemEnabled(id), inMenu) << value;
    }
    for (const CommandId id : listed) {
      // Exactly one item is grey at a time. It is enabled again before the next turn, otherwise
      // the comparison with the other items would fail there.
      window.SetMenuItemEnabled(id, false);
      for (const CommandId other : listed) ASSERT_EQ(window.MenuItemEnabled(other), other != id);
      window.SetMenuItemEnabled(id, true);
    }
    f.host.ClickButton(window, CommandId::Exit);
  }
}

}  // namespace
}  // namespace kelvask
