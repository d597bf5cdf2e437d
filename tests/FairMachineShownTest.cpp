// "Show a Fair Machine's History" in the main window's Chance popup: every window shows a fair
// machine's twin of the stored history, says so in its title, and refuses to save; switched
// off, everything is as before and the stored history never changed.
#include <gtest/gtest.h>

#include "archive/EntrySlots.h"
#include "archive/EntryWindow.h"
#include "statistics/TwinHistory.h"
#include "support/ShellFixture.h"
#include "tests/HandMadeHistory.h"

namespace kelvask {
namespace {

Canvas PictureOf(ShellFixture& f, CommandId button) {
  TWindow& window = f.OpenFromMain(button);
  Canvas picture = window.Surface();
  f.host.ClickButton(window, CommandId::Exit);
  return picture;
}

TEST(FairMachineShown, EveryWindowShowsTheTwinAndSaysSoUntilSwitchedOff) {
  ShellFixture f;
  const auto stored = f.store.History().Archive();
  const Canvas storedFrequency = PictureOf(f, CommandId::OpenFrequency);
  f.host.ClearLog();

  f.host.ChooseMenuItem(f.Main(), CommandId::ShowFairMachine);
  EXPECT_TRUE(f.Main().MenuItemChecked(CommandId::ShowFairMachine));
  EXPECT_EQ(f.Main().Title(), "Kelvask - a Fair Machine's History");
  EXPECT_EQ(f.host.Log(), (std::vector<std::string>{"check 1223", "title Kelvask - a Fair Machine's History"}));
  EXPECT_EQ(f.app.History().Archive(), TwinArchive(kFairMachineSeed, static_cast<int>(stored.size())));

  TWindow& frequency = f.OpenFromMain(CommandId::OpenFrequency);
  EXPECT_EQ(frequency.Title(), "Frequency Analyzer - a Fair Machine's History");
  EXPECT_NE(frequency.Surface().Pixels(), storedFrequency.Pixels());
  f.host.ClickButton(frequency, CommandId::Exit);
  f.host.ChooseMenuItem(f.Main(), CommandId::OpenWalkForward);
  EXPECT_EQ(f.Active().Title(), "Walk-Forward Test - a Fair Machine's History");
  f.host.ClickButton(f.Active(), CommandId::Exit);

  // Saving is refused with the reason; the entry stays in the window.
  f.host.ClickButton(f.OpenFromMain(CommandId::OpenEntryDate), CommandId::OpenSubWindow);
  auto& entry = dynamic_cast<TEntryWindow&>(f.Active());
  EXPECT_EQ(entry.Title(), "Enter New Data - a Fair Machine's History");
  for (int n : {1, 2, 3, 4, 5}) {
    const EntryBox cell = EntryCellFrame(n);
    f.host.LeftClick(entry, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
  }
  f.host.ClickButton(entry, CommandId::SaveNewData);
  ASSERT_FALSE(f.host.Boxes().empty());
  EXPECT_EQ(f.host.Boxes().back().Caption, "Data Not Saved");
  EXPECT_NE(f.host.Boxes().back().Text.find("fair machine's history is shown"), std::string::npos);
  EXPECT_EQ(&f.Active(), &entry);
  EXPECT_EQ(f.store.History().Archive(), stored);
  // While a window is open the item is grey and does nothing.
  EXPECT_FALSE(f.Main().MenuItemEnabled(CommandId::ShowFairMachine));
  f.host.ClickButton(entry, CommandId::ExitToDateWindow);
  f.host.ClickButton(f.Active(), CommandId::Exit);
  // Nor do the File menu's import and export take or give the fair machine's draws.
  for (CommandId item : {CommandId::ImportResults, CommandId::ExportResults}) {
    f.host.ClearLog();
    const std::size_t boxes = f.host.Boxes().size();
    f.host.ChooseMenuItem(f.Main(), item);
    ASSERT_EQ(f.host.Boxes().size(), boxes + 1) << item;
    EXPECT_NE(f.host.Boxes().back().Text.find("fair machine's history is shown"), std::string::npos) << item;
    for (const auto& line : f.host.Log()) EXPECT_FALSE(line.starts_with("choose a file")) << item;
  }
  // Nor does Undo take back a stored change behind the fair machine's draws.
  const std::size_t boxes = f.host.Boxes().size();
  f.app.UndoNewestChange();
  ASSERT_EQ(f.host.Boxes().size(), boxes + 1);
  EXPECT_EQ(f.host.Boxes().back().Caption, "Nothing Undone");

  f.host.ChooseMenuItem(f.Main(), CommandId::ShowFairMachine);
  EXPECT_FALSE(f.Main().MenuItemChecked(CommandId::ShowFairMachine));
  EXPECT_EQ(f.Main().Title(), "Kelvask");
  EXPECT_EQ(&f.app.History(), &f.store.History());
  EXPECT_EQ(PictureOf(f, CommandId::OpenFrequency).Pixels(), storedFrequency.Pixels());
}

// Shown again, the fair machine's history is the twin of the stored history as it is then:
// the same draws at the same length, and a longer twin once a draw has been added.
TEST(FairMachineShown, ShownAgainItIsTheTwinOfTheStoredHistoryAsItIsThen) {
  ShellFixture f;
  const auto toggle = [&f] { f.host.ChooseMenuItem(f.Main(), CommandId::ShowFairMachine); };
  toggle();
  const auto first = f.app.History().Archive();
  toggle();
  toggle();
  EXPECT_EQ(f.app.History().Archive(), first);
  toggle();
  const int draws = f.store.History().TotalDraws();
  ASSERT_TRUE(f.store.CommitDraw(kRingSize + 1, MakeDraw(3, 9, 14, 27, 33)).Stored);
  ASSERT_EQ(f.store.History().TotalDraws(), draws + 1);
  toggle();
  EXPECT_EQ(f.app.History().Archive(), TwinArchive(kFairMachineSeed, draws + 1));
  toggle();
  EXPECT_EQ(&f.app.History(), &f.store.History());
}

}  // namespace
}  // namespace kelvask
