// The main window's Edit menu and the Change History window over a real history database,
// and what the program does when another program changed the stored history beside it.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>

#include "archive/EntryWindow.h"
#include "history/StoredHistory.h"
#include "support/ShellFixture.h"
#include "tests/CanvasProbe.h"
#include "tests/HandMadeHistory.h"
#include "tests/TempFolder.h"

namespace kelvask {
namespace {

class EditMenuTest : public TempFolderTest {
 protected:
  EditMenuTest() : TempFolderTest("kelvask-edit-") {}
  StoredHistory Open(const char* program = "kelvask") {
    auto stored = OpenStoredHistory((root / "history.sqlite").string());
    EXPECT_EQ(stored.Problem, "");
    stored.Store->SetProgram(program);
    return stored;
  }
};

const DrawRecord kNewestBuiltin = DrawHistory::Builtin().Archive(454);  // 8 15 16 23 25

TEST_F(EditMenuTest, UndoNamesTheNewestChangeTakesItBackAndCanBeUndoneItself) {
  {
    auto stored = Open();
    ShellFixture s(*stored.Store);
    TWindow& main = s.Main();
    EXPECT_EQ(main.MenuItemText(CommandId::UndoChange), "Undo");
    EXPECT_FALSE(main.MenuItemEnabled(CommandId::UndoChange));
    EXPECT_TRUE(main.MenuItemEnabled(CommandId::OpenChangeHistory));

    TWindow& date = s.OpenFromMain(CommandId::OpenEntryDate);  // at the newest draw, row 208
    EXPECT_FALSE(main.MenuItemEnabled(CommandId::OpenChangeHistory));
    s.host.ClickButton(date, CommandId::OpenSubWindow);
    EnterAndSave(s, {8, 9});  // 8 15 16 23 25 becomes 9 15 16 23 25
    ASSERT_EQ(s.app.State.ViewState, View::EntryDate);
    EXPECT_FALSE(main.MenuItemEnabled(CommandId::UndoChange));  // not while a window is open
    s.host.ClickButton(date, CommandId::Exit);

    EXPECT_EQ(main.MenuItemText(CommandId::UndoChange), "Undo correction of Monday February 17, 1997");
    ASSERT_TRUE(main.MenuItemEnabled(CommandId::UndoChange));
    s.host.ChooseMenuItem(main, CommandId::UndoChange);
    EXPECT_EQ(s.app.History().Archive(454), kNewestBuiltin);
    EXPECT_EQ(s.app.History().InvariantProblem(), "");
    // Taking back that undo brings the correction back, and the menu says so in those words.
    EXPECT_EQ(main.MenuItemText(CommandId::UndoChange), "Redo correction of Monday February 17, 1997");
    EXPECT_TRUE(s.host.Boxes().empty());
    s.host.ChooseMenuItem(main, CommandId::UndoChange);  // the correction is back
    EXPECT_EQ(s.app.History().Archive(454), MakeDraw(9, 15, 16, 23, 25));
  }
  auto restarted = Open();
  EXPECT_EQ(restarted.Store->History().Archive(454), MakeDraw(9, 15, 16, 23, 25));
  ShellFixture s(*restarted.Store);
  EXPECT_EQ(s.Main().MenuItemText(CommandId::UndoChange), "Undo correction of Monday February 17, 1997");
}

// The newest changes are kept between calls, since the Edit menu asks at every window:
// what is kept must follow every write of this store and a commit of another program.
TEST_F(EditMenuTest, TheNewestChangesKeptFollowThisStoresWritesAndAnotherProgramsCommits) {
  auto ours = Open();
  EXPECT_TRUE(ours.Store->NewestChanges(8).empty());
  ASSERT_TRUE(ours.Store->CommitDraw(208, MakeDraw(9, 15, 16, 23, 25)).Stored);
  auto newest = ours.Store->NewestChanges(8);
  ASSERT_EQ(newest.size(), 1u);
  EXPECT_EQ(newest[0].Program, "kelvask");
  EXPECT_EQ(newest[0].Kind, ChangeKind::Correction);
  ASSERT_TRUE(ours.Store->CommitDraw(209, MakeDraw(1, 2, 3, 4, 5)).Stored);
  ASSERT_TRUE(ours.Store->NewestChange().has_value());
  EXPECT_EQ(ours.Store->NewestChange()->Kind, ChangeKind::NewDraw);

  auto theirs = Open("kelvask-tool");
  ASSERT_TRUE(theirs.Store->CommitDraw(208, MakeDraw(10, 15, 16, 23, 25)).Stored);
  newest = ours.Store->NewestChanges(8);  // not read again by this store yet
  ASSERT_EQ(newest.size(), 3u);
  EXPECT_EQ(newest[0].Program, "kelvask-tool");

  ASSERT_TRUE(ours.Store->ReloadIfChanged().Reloaded);
  ASSERT_TRUE(ours.Store->Undo().Stored);
  newest = ours.Store->NewestChanges(2);
  ASSERT_EQ(newest.size(), 2u);
  EXPECT_EQ(newest[0].Kind, ChangeKind::Undo);
  EXPECT_EQ(newest[1].Program, "kelvask-tool");
  // A failed write leaves the journal as it was, and the newest changes say so.
  EXPECT_FALSE(ours.Store->CommitDraw(209, MakeDraw(5, 4, 3, 2, 1)).Stored);
  EXPECT_EQ(ours.Store->NewestChanges(8).size(), 4u);
}

TEST_F(EditMenuTest, ChangeHistoryListsTheNewestChangesAndReturnsToTheMainWindow) {
  auto stored = Open();
  ASSERT_TRUE(stored.Store->CommitDraw(209, MakeDraw(3, 9, 17, 22, 31)).Stored);
  ASSERT_TRUE(stored.Store->ReplaceArchive(DrawHistory::Builtin().Archive(), ChangeNote(ChangeKind::Reset)).Stored);
  ShellFixture s(*stored.Store);
  s.host.ChooseMenuItem(s.Main(), CommandId::OpenChangeHistory);
  ASSERT_EQ(s.app.State.ViewState, View::ChangeHistory);
  TWindow& window = s.Active();
  EXPECT_EQ(window.Title(), "Change History");
  EXPECT_FALSE(s.Main().MenuItemEnabled(CommandId::UndoChange));
  EXPECT_FALSE(s.Main().MenuItemEnabled(CommandId::About));

  const auto trace = PaintTrace(window);
  auto drawn = [&trace](const std::string& text) {
    return std::any_of(trace.begin(), trace.end(), [&](const std::string& line) {
      return line.starts_with("PutText") && line.ends_with("\"" + text + "\"");
    });
  };
  EXPECT_TRUE(drawn("reset to the built-in draws (1 draw)"));
  EXPECT_TRUE(drawn("new draw of Wednesday February 19, 1997"));
  EXPECT_TRUE(drawn("2 changes kept, 4 KiB; every change is kept."));
  EXPECT_TRUE(drawn("kelvask"));

  s.host.ClickButton(window, CommandId::Exit);
  EXPECT_EQ(s.app.State.ViewState, View::Main);
  EXPECT_TRUE(s.Main().MenuItemEnabled(CommandId::UndoChange));
  EXPECT_EQ(s.Main().MenuItemText(CommandId::UndoChange), "Undo reset to the built-in draws");
}

// A damaged entry is named alone, as kelvask-tool log names it: the changes read before it
// are not drawn over the message, and no count of the changes kept is made up.
TEST_F(EditMenuTest, ChangeHistoryNamesADamagedEntryAlone) {
  {
    auto stored = Open();
    ASSERT_TRUE(stored.Store->CommitDraw(209, MakeDraw(1, 2, 3, 4, 5)).Stored);
    ASSERT_TRUE(stored.Store->CommitDraw(208, MakeDraw(1, 2, 3, 4, 6)).Stored);
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((root / "history.sqlite").c_str(), &db), SQLITE_OK);
  // Change 1's new draw given a 36, a number no draw holds.
  EXPECT_EQ(sqlite3_exec(db, "UPDATE changes SET touched = X'01C70000000000000000000102030424' WHERE change = 1",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  auto stored = Open();
  ShellFixture s(*stored.Store);
  s.host.ChooseMenuItem(s.Main(), CommandId::OpenChangeHistory);
  ASSERT_EQ(s.app.State.ViewState, View::ChangeHistory);
  std::vector<std::string> texts;
  for (const auto& line : PaintTrace(s.Active()))
    if (line.starts_with("PutText")) texts.push_back(line.substr(line.find('"')));
  EXPECT_NE(std::find(texts.begin(), texts.end(), "\"The journal cannot be read: the journal entry of change 1 is damaged\""),
            texts.end());
  for (const auto& text : texts) {
    EXPECT_EQ(text.find("correction of"), std::string::npos) << text;
    EXPECT_EQ(text.find("kept"), std::string::npos) << text;
  }
}

// One user action asks the file once whether another program committed; what that action
// then reads stands for the whole action, but a save still checks the file itself and loses
// nothing, a refused save makes the next question ask again, and the next action sees it all.
TEST_F(EditMenuTest, AnActionSharesOneAnswerAndNothingItSavesGoesOverAnotherProgramsCommit) {
  auto ours = Open();
  auto theirs = Open("kelvask-tool");
  {
    const HistoryStore::Action action(*ours.Store);
    EXPECT_FALSE(ours.Store->ReloadIfChanged().Reloaded);
    EXPECT_TRUE(ours.Store->NewestChanges(8).empty());
    ASSERT_TRUE(theirs.Store->CommitDraw(209, MakeDraw(1, 2, 3, 4, 5)).Stored);
    // The same action: the answer it was given stands.
    EXPECT_FALSE(ours.Store->ReloadIfChanged().Reloaded);
    EXPECT_TRUE(ours.Store->NewestChanges(8).empty());
    EXPECT_EQ(ours.Store->History().TotalDraws(), 455);
    // A save goes to the file, which refuses it: the other program's draw is not overwritten.
    const auto saved = ours.Store->CommitDraw(209, MakeDraw(6, 7, 8, 9, 10));
    EXPECT_FALSE(saved.Stored);
    EXPECT_NE(saved.Reason.find("another program changed it"), std::string::npos) << saved.Reason;
    // After the refusal the same action asks again and takes the other program's draw in.
    ASSERT_TRUE(ours.Store->ReloadIfChanged().Reloaded);
    EXPECT_EQ(ours.Store->History().TotalDraws(), 456);
    EXPECT_EQ(ours.Store->History().Archive(455), MakeDraw(1, 2, 3, 4, 5));
  }
  ASSERT_TRUE(theirs.Store->CommitDraw(208, MakeDraw(9, 15, 16, 23, 25)).Stored);  // draw 455
  {
    // Nested actions are one action; the next one asks the file again.
    const HistoryStore::Action outer(*ours.Store);
    const HistoryStore::Action inner(*ours.Store);
    ASSERT_TRUE(ours.Store->ReloadIfChanged().Reloaded);
    EXPECT_EQ(ours.Store->History().Archive(455), MakeDraw(9, 15, 16, 23, 25));
    ASSERT_EQ(ours.Store->NewestChanges(8).size(), 2u);
    EXPECT_EQ(ours.Store->NewestChanges(8)[0].Program, "kelvask-tool");
    // Our own save in the action is checked against the file and stored.
    ASSERT_TRUE(ours.Store->CommitDraw(209, MakeDraw(2, 3, 4, 5, 6)).Stored);
    EXPECT_EQ(ours.Store->NewestChanges(8).size(), 3u);
  }
  ASSERT_TRUE(theirs.Store->ReloadIfChanged().Reloaded);
  ASSERT_TRUE(theirs.Store->CommitDraw(208, MakeDraw(10, 15, 16, 23, 25)).Stored);
  EXPECT_EQ(ours.Store->NewestChanges(8).size(), 4u);  // outside an action every question asks
  EXPECT_TRUE(ours.Store->ReloadIfChanged().Reloaded);
}

// A user's clicks are actions: the Edit menu after an Exit names the change another program
// made while the window was open.
TEST_F(EditMenuTest, TheEditMenuAfterAnExitNamesAnotherProgramsChange) {
  auto desktop = Open();
  ShellFixture s(*desktop.Store);
  TWindow& date = s.OpenFromMain(CommandId::OpenEntryDate);
  auto tool = Open("kelvask-tool");
  ASSERT_TRUE(tool.Store->CommitDraw(209, MakeDraw(1, 2, 3, 4, 5)).Stored);
  s.host.ClickButton(date, CommandId::Exit);
  EXPECT_EQ(s.Main().MenuItemText(CommandId::UndoChange), "Undo new draw of Wednesday February 19, 1997");
}

TEST_F(EditMenuTest, AWindowOpensOnWhatAnotherProgramStored) {
  auto desktop = Open();
  ShellFixture s(*desktop.Store);
  auto tool = Open("kelvask-tool");
  ASSERT_TRUE(tool.Store->CommitDraw(209, MakeDraw(1, 2, 3, 4, 5)).Stored);
  s.OpenFromMain(CommandId::OpenEntryDate);
  EXPECT_EQ(s.app.History().TotalDraws(), 456);
  EXPECT_EQ(s.app.State.SelectedDraw, 455);
  s.host.ClickButton(s.Active(), CommandId::Exit);
  EXPECT_EQ(s.Main().MenuItemText(CommandId::UndoChange), "Undo new draw of Wednesday February 19, 1997");
}

// A date window counts the draws again when its sub-window opens on a changed history.
TEST_F(EditMenuTest, ASubWindowOpensOnTheDrawsAnotherProgramAdded) {
  auto desktop = Open();
  ShellFixture s(*desktop.Store);
  TWindow& date = s.OpenFromMain(CommandId::OpenChartDate);
  EXPECT_EQ(s.app.State.DrawCount, 455);
  auto tool = Open("kelvask-tool");
  auto longer = DrawHistory::Builtin().Archive();
  for (int i = 0; i < 10; ++i) longer.push_back(MakeDraw(1, 2, 3, 4, 5 + i));
  ASSERT_TRUE(tool.Store->ReplaceArchive(longer, ChangeNote(ChangeKind::Import, "results.csv")).Stored);
  s.host.ClickButton(date, CommandId::OpenSubWindow);
  EXPECT_EQ(s.app.State.ViewState, View::FreqChart);
  EXPECT_EQ(s.app.State.DrawCount, 465);
  EXPECT_EQ(s.app.State.SelectedDraw, 454);  // the draw the calendar pointed at
  EXPECT_EQ(s.app.History().TotalDraws(), 465);
}

// The user picked draw 455 as a new draw and entered numbers; meanwhile an import stored draw
// 455. Save reads the history again, keeps the numbers and the draw and says so; a second
// Save stores them as a correction of that draw, without losing the import's change.
TEST_F(EditMenuTest, AnOpenEntryWindowKeepsTheNumbersWhenTheHistoryChangedBesideIt) {
  auto desktop = Open();
  {
    ShellFixture s(*desktop.Store);
    TWindow& date = s.OpenFromMain(CommandId::OpenEntryDate);
    s.host.ClickButton(date, CommandId::OneDrawAhead);  // row 209: draw 455, not yet entered
    s.host.ClickButton(date, CommandId::OpenSubWindow);
    auto& entry = dynamic_cast<TEntryWindow&>(s.Active());

    auto tool = Open("kelvask-tool");
    auto imported = DrawHistory::Builtin().Archive();
    imported.push_back(MakeDraw(6, 7, 8, 9, 10));
    ASSERT_TRUE(tool.Store->ReplaceArchive(imported, ChangeNote(ChangeKind::Import, "results.csv")).Stored);

    EnterAndSave(s, {1, 2, 3, 4, 5});
    ASSERT_EQ(s.host.Boxes().size(), 1u);
    EXPECT_NE(s.host.Boxes()[0].Text.find("Another program changed the draw history"), std::string::npos)
        << s.host.Boxes()[0].Text;
    EXPECT_EQ(&s.Active(), &entry);
    EXPECT_EQ(entry.Slots(), (EntrySlots{1, 2, 3, 4, 5}));
    EXPECT_EQ(s.app.State.SelectedDraw, 455);
    EXPECT_EQ(s.app.History().Archive(455), MakeDraw(6, 7, 8, 9, 10));

    s.host.ClickButton(entry, CommandId::SaveNewData);
    EXPECT_EQ(s.app.State.ViewState, View::EntryDate);
    EXPECT_EQ(s.app.History().TotalDraws(), 456);
    EXPECT_EQ(s.app.History().Archive(455), MakeDraw(1, 2, 3, 4, 5));
  }
  std::vector<ChangeEntry> journal;
  auto restarted = Open();
  ASSERT_EQ(restarted.Store->Persistence()->ReadChanges({}, journal), "");
  ASSERT_EQ(journal.size(), 2u);
  EXPECT_EQ(ChangeTitle(journal[0]), "correction of Wednesday February 19, 1997");
  EXPECT_EQ(journal[1].Program, "kelvask-tool");
}


// The question whether another program committed is answered from the file's header while
// nothing changed; every commit beside ours must still be seen, whatever made it, also right
// after a commit of our own (which raises the same counter) and after the other program put
// the file in the write-ahead mode, whose commits leave the main file's header as it was.
TEST_F(EditMenuTest, EveryCommitBesideOursIsSeenAndNoneOfOursIsTakenForOne) {
  auto ours = Open();
  const auto path = root / "history.sqlite";
  auto otherSql = [&path](const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
  };
  EXPECT_FALSE(ours.Store->ReloadIfChanged().Reloaded);  // unchanged: the header's counter is kept
  EXPECT_FALSE(ours.Store->ReloadIfChanged().Reloaded);

  otherSql("UPDATE draws SET n1 = 9 WHERE draw = 454");
  ASSERT_TRUE(ours.Store->ReloadIfChanged().Reloaded);
  EXPECT_EQ(ours.Store->History().Archive(454), MakeDraw(9, 15, 16, 23, 25));
  EXPECT_FALSE(ours.Store->ReloadIfChanged().Reloaded);

  // Our own commits raise the counter: they are not another program's, and one beside them is.
  for (int round = 0; round < 3; ++round) {
    ASSERT_TRUE(ours.Store->CommitDraw(209, MakeDraw(1, 2, 3, 4, 5 + round)).Stored);
    EXPECT_FALSE(ours.Store->ReloadIfChanged().Reloaded) << round;
    EXPECT_FALSE(ours.Store->ReloadIfChanged().Reloaded) << round;
    ASSERT_TRUE(ours.Store->CommitDraw(208, MakeDraw(1, 2, 3, 4, 10 + round)).Stored);
    // (Numbers that change: an update that writes what a row holds commits nothing.)
    otherSql(("UPDATE draws SET n5 = " + std::to_string(30 + round) + " WHERE draw = 454").c_str());
    ASSERT_TRUE(ours.Store->ReloadIfChanged().Reloaded) << round;
    EXPECT_EQ(ours.Store->History().Archive(454).Numbers[4], 30 + round) << round;
  }

  // Another program keeps the file in the write-ahead mode and commits there, twice.
  sqlite3* wal = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &wal), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(wal, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr), SQLITE_OK);
  const auto reloadOrRefuse = [&ours] {
    const auto seen = ours.Store->ReloadIfChanged();
    return seen.Reloaded || !seen.Problem.empty();
  };
  EXPECT_TRUE(reloadOrRefuse());
  (void)ours.Store->ReloadIfChanged();
  for (int n = 33; n <= 34; ++n) {
    const std::string sql = "UPDATE draws SET n5 = " + std::to_string(n) + " WHERE draw = 454";
    ASSERT_EQ(sqlite3_exec(wal, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    const auto seen = ours.Store->ReloadIfChanged();
    EXPECT_TRUE(seen.Reloaded || !seen.Problem.empty()) << n;
    if (seen.Reloaded) {
      EXPECT_EQ(ours.Store->History().Archive(454).Numbers[4], n);
    }
  }
  sqlite3_close(wal);
}


// After each save of this store the kept newest changes gain the entry the save wrote rather
// than being read again: they must be what a read of the journal gives, field for field.
TEST_F(EditMenuTest, TheKeptChangesAfterEachSaveAreWhatTheJournalHolds) {
  auto ours = Open();
  const auto same = [](std::span<const ChangeEntry> kept, std::span<const ChangeEntry> read) {
    ASSERT_EQ(kept.size(), read.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(kept[i].Number, read[i].Number);
      EXPECT_EQ(kept[i].Time, read[i].Time);
      EXPECT_EQ(kept[i].Program, read[i].Program);
      EXPECT_EQ(kept[i].Kind, read[i].Kind);
      EXPECT_EQ(kept[i].Source, read[i].Source);
      EXPECT_EQ(kept[i].Undoes, read[i].Undoes);
      EXPECT_EQ(kept[i].DrawsTouched, read[i].DrawsTouched);
      EXPECT_EQ(kept[i].Draws, read[i].Draws);
    }
  };
  const auto check = [&](int asked) {
    const auto kept = ours.Store->NewestChanges(asked);
    auto reader = Open("reader");
    same(kept, reader.Store->NewestChanges(asked));
  };
  EXPECT_TRUE(ours.Store->NewestChanges(3).empty());  // kept: none yet
  ASSERT_TRUE(ours.Store->CommitDraw(209, MakeDraw(1, 2, 3, 4, 5)).Stored);
  check(3);
  ASSERT_TRUE(ours.Store->CommitDraw(100, MakeDraw(6, 7, 8, 9, 10)).Stored);
  check(3);
  // An import of five draws with their lines: the kept entry holds its first three only.
  auto archive = ours.Store->History().Archive();
  DrawLines lines;
  for (int d = 0; d < 5; ++d) {
    archive.push_back(MakeDraw(1 + d, 12, 13, 14, 15));
    lines.push_back({static_cast<int>(archive.size()) - 1, 2 + d});
  }
  archive[3] = MakeDraw(30, 31, 32, 33, 34);
  lines.push_back({3, 9});
  ASSERT_TRUE(ours.Store->ReplaceArchive(archive, ChangeNote(ChangeKind::Import, "more.csv", lines)).Stored);
  check(3);
  ASSERT_EQ(ours.Store->NewestChanges(3).front().DrawsTouched, 6);
  ASSERT_TRUE(ours.Store->Undo().Stored);  // past three kept: the oldest drops out
  check(3);
  EXPECT_EQ(ours.Store->NewestChanges(3).front().Undoes, 3);
  // A replacement that changes nothing writes no entry; a refused save writes none either.
  ASSERT_TRUE(ours.Store->ReplaceArchive(ours.Store->History().Archive(), ChangeNote(ChangeKind::Import)).Stored);
  check(3);
  EXPECT_FALSE(ours.Store->CommitDraw(209, MakeDraw(5, 4, 3, 2, 1)).Stored);
  check(3);
  check(8);  // more than kept: read again
}

}  // namespace
}  // namespace kelvask
