// The entry window over the history database: saved draws are on disk when the window
// closes and come back after a restart; a read-only database refuses the save with a message.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include "archive/EntrySlots.h"
#include "archive/EntryWindow.h"
#include "history/StoredHistory.h"
#include "support/ShellFixture.h"
#include "tests/LockHolder.h"
#include "tests/TempFolder.h"

namespace kelvask {
namespace {

namespace fs = std::filesystem;

class EntryStoredTest : public TempFolderTest {
 protected:
  EntryStoredTest() : TempFolderTest("kelvask-entry-") {}
  void SetUp() override {
    TempFolderTest::SetUp();
    path = root / "kelvask" / "history.sqlite";
  }
  fs::path path;
};

TEST_F(EntryStoredTest, AppendThenCorrectSurvivesARestart) {
  {
    StoredHistory stored = OpenStoredHistory(path.string());
    ASSERT_EQ(stored.Problem, "");
    ShellFixture s(*stored.Store);
    TWindow& date = s.OpenFromMain(CommandId::OpenEntryDate);
    s.host.ClickButton(date, CommandId::OneDrawAhead);  // row 209
    s.host.ClickButton(date, CommandId::OpenSubWindow);
    EnterAndSave(s, {2, 4, 6, 8, 10});
    ASSERT_EQ(s.app.State.ViewState, View::EntryDate);

    // The draw just entered is row 208 now; correct its 10 to 11.
    s.host.ClickButton(date, CommandId::LastEnteredDraw);
    EXPECT_EQ(s.app.State.SelectedDraw, 455);
    s.host.ClickButton(date, CommandId::OpenSubWindow);
    EnterAndSave(s, {10, 11});
    ASSERT_EQ(s.app.State.ViewState, View::EntryDate);
  }
  StoredHistory again = OpenStoredHistory(path.string());
  ASSERT_EQ(again.Problem, "");
  const DrawHistory& h = again.Store->History();
  EXPECT_EQ(h.TotalDraws(), 456);
  EXPECT_EQ(h.Archive(455), (DrawRecord{{2, 4, 6, 8, 11}}));
  EXPECT_EQ(h.Archive(454), (DrawRecord{{8, 15, 16, 23, 25}}));
  EXPECT_EQ(h.InvariantProblem(), "");
}

TEST_F(EntryStoredTest, ReadOnlyDatabaseRefusesTheSaveAndKeepsTheEntry) {
  fs::permissions(root, fs::perms::all);
  RunAsUser(root, [this]() -> std::string {
    { auto first = OpenStoredHistory(path.string()); }
    chmod(path.c_str(), 0444);
    StoredHistory stored = OpenStoredHistory(path.string());
    if (!stored.ReadOnly) return "not read-only: " + stored.StatusText();
    ShellFixture s(*stored.Store);
    TWindow& date = s.OpenFromMain(CommandId::OpenEntryDate);
    s.host.ClickButton(date, CommandId::OneDrawAhead);
    s.host.ClickButton(date, CommandId::OpenSubWindow);
    auto& entry = dynamic_cast<TEntryWindow&>(s.Active());
    EnterAndSave(s, {1, 2, 3, 4, 5});
    if (s.host.Boxes().size() != 1) return "no message box";
    if (s.host.Boxes()[0].Text.find("read-only") == std::string::npos) return "message: " + s.host.Boxes()[0].Text;
    if (&s.Active() != &entry || s.app.State.ViewState != View::Entry) return "the window closed";
    if (entry.Slots() != EntrySlots{1, 2, 3, 4, 5}) return "the entry was lost";
    if (s.app.History().TotalDraws() != 455) return "memory changed";
    return {};
  });
}

// Another program holds the file locked while the user saves: the window says the history
// is in use after a short wait, and the entry is kept for a second try.
TEST_F(EntryStoredTest, ASaveWhileAnotherProgramLocksTheFileSaysTheHistoryIsInUse) {
  StoredHistory stored = OpenStoredHistory(path.string(), HistoryOptions{std::chrono::milliseconds(50)});
  ASSERT_EQ(stored.Problem, "");
  ShellFixture s(*stored.Store);
  TWindow& date = s.OpenFromMain(CommandId::OpenEntryDate);
  s.host.ClickButton(date, CommandId::OneDrawAhead);
  s.host.ClickButton(date, CommandId::OpenSubWindow);
  auto& entry = dynamic_cast<TEntryWindow&>(s.Active());
  {
    LockHolder holder(path.string(), std::chrono::seconds(60));
    ASSERT_TRUE(holder.Locked());
    EnterAndSave(s, {1, 2, 3, 4, 5});
  }
  ASSERT_EQ(s.host.Boxes().size(), 1u);
  EXPECT_NE(s.host.Boxes()[0].Text.find("the history is in use"), std::string::npos) << s.host.Boxes()[0].Text;
  EXPECT_EQ(&s.Active(), &entry);
  EXPECT_EQ(entry.Slots(), (EntrySlots{1, 2, 3, 4, 5}));
  s.host.ClickButton(entry, CommandId::SaveNewData);  // the lock is gone: the same entry is saved
  EXPECT_EQ(s.app.History().TotalDraws(), 456);
}

}  // namespace
}  // namespace kelvask
