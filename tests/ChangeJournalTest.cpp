// The change journal over a real database file: every kind of change is journalled, undone
// and redone across restarts; undo refuses what it cannot do cleanly and writes nothing then;
// a file of the format before the journal gains it with every draw kept.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "history/StoredHistory.h"
#include "tests/HandMadeHistory.h"
#include "tests/HistoryTables.h"
#include "tests/SqlOnFile.h"
#include "tests/TempFolder.h"

namespace kelvask {
namespace {

namespace fs = std::filesystem;

// The stream is binary so that no newline is translated, and the empty braces make the
// end-of-stream iterator. A file that cannot be opened gives an empty vector and reports nothing.
std::vector<char> ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// The entries come newest first, so callers take front() as the latest change. A read problem
// fails the test without stopping it, and whatever was read is still returned.
std::vector<ChangeEntry> Journal(HistoryStore& store) {
  std::vector<ChangeEntry> changes;
  EXPECT_EQ(store.Persistence()->ReadChanges({}, changes), "");
  return changes;
}

// Gives each test a history.sqlite of its own in a temporary folder. The file is not there at
// first: opening it makes it with the 455 built-in draws, numbered 0 to 454, so the first draw
// appended to them is draw 455.
class ChangeJournalTest : public TempFolderTest {
 protected:
  ChangeJournalTest() : TempFolderTest("kelvask-journal-") {}
  // The base set-up has to run first, since path is made from root.
  void SetUp() override {
    TempFolderTest::SetUp();
    path = root / "history.sqlite";
  }
  // Each call opens the file anew: closing one result and calling again stands for a restart, and
  // two results held at once stand for two programs. It expects a writable file without problems,
  // so the read-only tests call OpenStoredHistory themselves.
  StoredHistory Open() {
    auto stored = OpenStoredHistory(path.string());
    EXPECT_EQ(stored.Problem, "");
    EXPECT_FALSE(stored.ReadOnly);
    return stored;
  }
  // The draws after a restart.
  std::vector<DrawRecord> Reopened() { return Open().Store->History().Archive(); }

  fs::path path;
};

// Make commits a single change, because the test takes back one change and then expects the draws
// from before Make.
struct ChangeCase {
  const char* Name;
  ChangeKind Kind;
  std::function<CommitResult(HistoryStore&)> Make;
  std::string Title;  // what the journal calls the change
};

// Changes draw 450 and puts 30 draws on the end, 485 in all, so an import of it holds both a
// correction and appends. The first numbers run from 1 to 30 and stay below the 31 that follows,
// which keeps each added draw ascending.
std::vector<DrawRecord> ImportedArchive() {
  auto archive = DrawHistory::Builtin().Archive();
  archive[450] = MakeDraw(1, 2, 3, 4, 5);
  for (int i = 0; i < 30; ++i) archive.push_back(MakeDraw(1 + i, 31, 32, 33, 34));
  return archive;
}

// Each step runs in a block of its own, so the store is closed before the file is opened again and
// the comparisons see what was saved, not what was in memory.
TEST_F(ChangeJournalTest, EveryKindOfChangeIsJournalledUndoneAndRedoneAcrossRestarts) {
  const ChangeCase cases[] = {
      {"append", ChangeKind::NewDraw, [](HistoryStore& s) { return s.CommitDraw(209, MakeDraw(3, 9, 17, 22, 31)); },
       "new draw of Wednesday February 19, 1997"},
      {"correction", ChangeKind::Correction,
       [](HistoryStore& s) { return s.CommitDraw(208, MakeDraw(1, 2, 3, 4, 6)); },
       "correction of Monday February 17, 1997"},
      {"import", ChangeKind::Import,
       [](HistoryStore& s) {
         return s.ReplaceArchive(ImportedArchive(), ChangeNote(ChangeKind::Import, "results.csv", {{450, 7}}));
       },
       "import of results.csv"},
      {"reset", ChangeKind::Reset,
       [](HistoryStore& s) { return s.ReplaceArchive(DrawHistory::Builtin().Archive(), ChangeNote(ChangeKind::Reset)); },
       "reset to the built-in draws"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Without the old file each case starts from the built-in draws and an empty journal, with
    // change numbers counting from 1 again.
    fs::remove(path);
    // A reset needs something to take away: an import first.
    if (c.Kind == ChangeKind::Reset) {
      auto stored = Open();
      ASSERT_TRUE(stored.Store->ReplaceArchive(ImportedArchive(), ChangeNote(ChangeKind::Import)).Stored);
    }
    const auto before = Reopened();
    {
      auto stored = Open();
      // The name set here must come back in the entry. The undo below is made by a store without
      // this call, and its entry carries "kelvask" instead.
      stored.Store->SetProgram("kelvask-tool");
      const auto made = c.Make(*stored.Store);
      ASSERT_TRUE(made.Stored) << made.Reason;
    }
    const auto after = Reopened();
    ASSERT_NE(after, before);
    {
      auto stored = Open();
      const auto journal = Journal(*stored.Store);
      ASSERT_FALSE(journal.empty());
      const auto& entry = journal.front();
      EXPECT_EQ(entry.Kind, c.Kind);
      EXPECT_EQ(entry.Program, "kelvask-tool");
      EXPECT_EQ(ChangeTitle(entry), c.Title);
      // The time comes from the clock, so its length is all that is checked.
      EXPECT_EQ(entry.Time.size(), 20u) << entry.Time;
      // Each touched draw with its numbers on both sides, and nothing else.
      auto expected = ArchiveDifference(before, after);
      // The difference of two archives knows nothing of file lines, so the line of draw 450 is
      // filled in by hand. For the import the difference is 31 draws: the changed one and the 30
      // added.
      for (auto& d : expected)
        if (c.Kind == ChangeKind::Import && d.Draw == 450) d.Line = 7;
      EXPECT_EQ(entry.Draws, expected);
      EXPECT_EQ(entry.DrawsTouched, static_cast<int>(expected.size()));

      const auto undone = stored.Store->Undo();
      ASSERT_TRUE(undone.Stored) << undone.Reason;
      EXPECT_EQ(stored.Store->History().Archive(), before);
      EXPECT_EQ(stored.Store->History().InvariantProblem(), "");
    }
    EXPECT_EQ(Reopened(), before);
    {
      auto stored = Open();
      const auto undo = stored.Store->NewestChange();
      ASSERT_TRUE(undo);
      EXPECT_EQ(undo->Kind, ChangeKind::Undo);
      // Undoes holds the oldest change taken back. Here that is just the newest one, so it is the
      // number before the undo's own: change 2 undoes change 1 for the append, and change 3 undoes
      // change 2 for the reset, which follows an import.
      EXPECT_EQ(undo->Undoes, undo->Number - 1);
      EXPECT_EQ(undo->Program, "kelvask");
      ASSERT_TRUE(stored.Store->Undo().Stored);  // the undo undone: the change is back
    }
    // FromArchive answers through an out parameter, so a lambda turns it into a value. The
    // reopened store must match tables built afresh from the draws, not just hold the same draws.
    EXPECT_TRUE(HistoryTables(Open().Store->History()) == HistoryTables([&] {
                  DrawHistory h;
                  std::string problem;
                  EXPECT_TRUE(DrawHistory::FromArchive(after, h, problem)) << problem;
                  return h;
                }()));
  }
}

TEST_F(ChangeJournalTest, UndoOfAnOlderChangeTakesBackEveryLaterOneAsOneChange) {
  auto stored = Open();
  auto& store = *stored.Store;
  const auto start = store.History().Archive();
  // Changes 1 and 2 each append a draw and change 3 corrects an older one, so the undo has both
  // kinds to walk back.
  ASSERT_TRUE(store.CommitDraw(209, MakeDraw(1, 2, 3, 4, 5)).Stored);
  const auto afterFirst = store.History().Archive();
  ASSERT_TRUE(store.CommitDraw(209, MakeDraw(2, 3, 4, 5, 6)).Stored);
  ASSERT_TRUE(store.CommitDraw(100, MakeDraw(7, 8, 9, 10, 11)).Stored);
  // Takes back change 3 and then change 2, and is journalled itself as change 4. It touches two
  // draws: the corrected one and the appended one that goes away.
  ASSERT_TRUE(store.Undo(2).Stored);
  EXPECT_EQ(store.History().Archive(), afterFirst);
  auto undo = store.NewestChange();
  ASSERT_TRUE(undo);
  EXPECT_EQ(undo->Number, 4);
  EXPECT_EQ(ChangeTitle(*undo), "undo of changes 2 to 3");
  EXPECT_EQ(undo->DrawsTouched, 2);
  // Walks back changes 4, 3, 2 and 1 in that order. Taking back change 4 first restores the draws
  // as change 3 left them, which is the state the entry of change 3 must find.
  ASSERT_TRUE(store.Undo(1).Stored);  // over the earlier undo as well
  EXPECT_EQ(store.History().Archive(), start);
  EXPECT_EQ(Reopened(), start);
}

TEST_F(ChangeJournalTest, UndoRefusesWhatItCannotDoCleanlyAndWritesNothing) {
  // Prepare fills the journal through a store, Sql then alters the file behind its back, and
  // Undo(Number) on a newly opened store must refuse.
  struct RefusalCase {
    const char* Name;
    std::function<void(HistoryStore&)> Prepare;
    std::string Sql;  // run by another connection after Prepare, before the undo
    // 0 asks for the newest change; another number asks for that change and those after it.
    int Number;
    // A part of the expected message is enough, as it is searched for within the whole reason.
    const char* Reason;
  };
  // Changing draws by Sql adds no journal entry, so the file no longer agrees with what the newest
  // entry says it left. An undo there would overwrite the outside change, hence the refusal. In an
  // empty journal the emptiness is reported whatever number is asked for.
  const RefusalCase cases[] = {
      {"an empty journal", [](HistoryStore&) {}, "", 0, "nothing to undo: the journal holds no change"},
      {"a change that does not exist",
       [](HistoryStore& s) { ASSERT_TRUE(s.CommitDraw(209, MakeDraw(1, 2, 3, 4, 5)).Stored); }, "", 2,
       "there is no change 2; the journal holds changes 1 to 1"},
      {"a change number below 1",
       [](HistoryStore& s) { ASSERT_TRUE(s.CommitDraw(209, MakeDraw(1, 2, 3, 4, 5)).Stored); }, "", -1,
       "there is no change -1; the journal holds changes 1 to 1"},
      {"a change number in an empty journal", [](HistoryStore&) {}, "", 3, "nothing to undo: the journal holds no change"},
      {"draws already as they were",
       [](HistoryStore& s) {
         // The old numbers are kept before the correction overwrites them. Change 2 puts them
         // back, so undoing from change 1 would arrive at the draws that already stand, and this
         // is refused instead of being journalled as a change of nothing.
         const auto old = s.History().Recent(208);
         ASSERT_TRUE(s.CommitDraw(208, MakeDraw(1, 2, 3, 4, 5)).Stored);
         ASSERT_TRUE(s.CommitDraw(208, old).Stored);
       },
       "", 1, "nothing to undo: the draws already are as they were before change 1"},
      {"a draw changed outside the journal",
       [](HistoryStore& s) { ASSERT_TRUE(s.CommitDraw(209, MakeDraw(1, 2, 3, 4, 5)).Stored); },
       "UPDATE draws SET n5 = 6 WHERE draw = 455", 0,
       "change 1 (new draw of Wednesday February 19, 1997) cannot be reverted cleanly: draw 455 holds 1 2 3 4 6, "
       "not the 1 2 3 4 5 that change left"},
      {"a draw removed outside the journal",
       [](HistoryStore& s) { ASSERT_TRUE(s.CommitDraw(209, MakeDraw(1, 2, 3, 4, 5)).Stored); },
       "DELETE FROM draws WHERE draw = 455", 0,
       "cannot be reverted cleanly: draw 455 is not there, not the 1 2 3 4 5 that change left"},
      {"a draw added outside the journal",
       [](HistoryStore& s) {
         // The undo is change 2 and leaves no draw 455. The row that Sql then inserts contradicts
         // change 2, the newest, so the message names the undo and not the append.
         ASSERT_TRUE(s.CommitDraw(209, MakeDraw(1, 2, 3, 4, 5)).Stored);
         ASSERT_TRUE(s.Undo().Stored);
       },
       "INSERT INTO draws VALUES (455, 1, 2, 3, 4, 6)", 0,
       "change 2 (undo of change 1) cannot be reverted cleanly: draw 455 holds 1 2 3 4 6, where that change left "
       "no draw"},
      // Change 2 touched draws of its own: without its row, undoing change 1 "and every later
      // one" would leave them as change 2 made them.
      {"a change missing from the journal",
       [](HistoryStore& s) {
         // The three changes touch three different draws. No draw therefore disagrees with the
         // entries of changes 1 and 3, and the gap in the numbering is the one sign that something
         // is gone.
         ASSERT_TRUE(s.CommitDraw(100, MakeDraw(1, 2, 3, 4, 5)).Stored);
         ASSERT_TRUE(s.CommitDraw(150, MakeDraw(1, 2, 3, 4, 6)).Stored);
         ASSERT_TRUE(s.CommitDraw(209, MakeDraw(1, 2, 3, 4, 7)).Stored);
       },
       "DELETE FROM changes WHERE change = 2", 1, "change 2 is missing from the journal"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    fs::remove(path);
    { c.Prepare(*Open().Store); }
    // The store used by Prepare is already closed here, so the next opening reads the altered rows
    // from the file.
    if (!c.Sql.empty()) RunSql(path, c.Sql);
    // The bytes are taken before the store is opened, so the comparison at the end covers the
    // opening as well as the refused undo.
    const auto bytes = ReadBytes(path);
    auto stored = Open();
    const HistoryTables memory(stored.Store->History());
    const auto refused = stored.Store->Undo(c.Number);
    EXPECT_FALSE(refused.Stored);
    EXPECT_NE(refused.Reason.find(c.Reason), std::string::npos) << refused.Reason;
    EXPECT_TRUE(HistoryTables(stored.Store->History()) == memory);
    EXPECT_EQ(ReadBytes(path), bytes);
  }
}

TEST_F(ChangeJournalTest, AReadOnlyHistoryRefusesUndo) {
  { ASSERT_TRUE(Open().Store->CommitDraw(209, MakeDraw(1, 2, 3, 4, 5)).Stored); }
  fs::permissions(root, fs::perms::all);
  // The lambda answers with a text, empty for success, because gtest's ASSERT macros cannot be
  // used in a function that returns a value.
  RunAsUser(root, [this]() -> std::string {
    // Mode 0444 leaves the file readable but not writable. It would not hold back a process with
    // superuser rights.
    chmod(path.c_str(), 0444);
    auto stored = OpenStoredHistory(path.string());
    if (!stored.ReadOnly) return "not read-only";
    const auto refused = stored.Store->Undo();
    if (refused.Stored) return "undo stored";
    if (refused.Reason.find("read-only") == std::string::npos) return "reason: " + refused.Reason;
    // The 455 built-in draws and the one appended above: the refused undo must not take it out of
    // memory.
    return stored.Store->History().TotalDraws() == 456 ? "" : "memory changed";
  });
}

// A file as the Kelvask before the journal wrote it: format 1, the draws table only.
void WriteFormatOne(const fs::path& path, const std::vector<DrawRecord>& archive) {
  // A row's key is the draw's index in the archive, from 0. The CHECK admits strictly ascending
  // numbers from 1 to 35, so an archive given here has to keep to that. The inserts share one
  // transaction, since SQLite would otherwise commit each row by itself.
  std::string sql =
      "PRAGMA application_id = 1263294035; PRAGMA user_version = 1;"
      "CREATE TABLE draws (draw INTEGER PRIMARY KEY CHECK (draw >= 0), n1 INTEGER NOT NULL, n2 INTEGER NOT NULL,"
      " n3 INTEGER NOT NULL, n4 INTEGER NOT NULL, n5 INTEGER NOT NULL,"
      " CHECK (1 <= n1 AND n1 < n2 AND n2 < n3 AND n3 < n4 AND n4 < n5 AND n5 <= 35)) STRICT;"
      "BEGIN;";
  for (std::size_t d = 0; d < archive.size(); ++d) {
    sql += "INSERT INTO draws VALUES (" + std::to_string(d);
    for (int n : archive[d].Numbers) sql += ", " + std::to_string(n);
    sql += ");";
  }
  RunSql(path, sql + "COMMIT;");
}

// Asks SQLite directly instead of going through the store, because opening a store may itself
// change the version.
int UserVersion(const fs::path& path) {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* query = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &query, nullptr);
  // -1 stands for no answer and matches neither format. The column must be read before the
  // statement is finalized, and the statement finalized before the close, which SQLite refuses
  // while one is still open.
  const int version = sqlite3_step(query) == SQLITE_ROW ? sqlite3_column_int(query, 0) : -1;
  sqlite3_finalize(query);
  sqlite3_close(db);
  return version;
}

TEST_F(ChangeJournalTest, AFileWithoutTheJournalGainsItKeepingEveryDraw) {
  auto archive = ImportedArchive();
  WriteFormatOne(path, archive);
  ASSERT_EQ(UserVersion(path), 1);
  {
    auto stored = Open();
    EXPECT_EQ(stored.Store->History().Archive(), archive);
    // The old draws get no entries of their own: the journal starts empty, so there is nothing to
    // undo until the first commit after it.
    EXPECT_TRUE(Journal(*stored.Store).empty());
    EXPECT_FALSE(stored.Store->Undo().Stored);
    ASSERT_TRUE(stored.Store->CommitDraw(1, MakeDraw(5, 6, 7, 8, 9)).Stored);
  }
  EXPECT_EQ(UserVersion(path), 2);
  auto stored = Open();
  EXPECT_EQ(Journal(*stored.Store).size(), 1u);
  // The single entry is the commit made above, so taking it back must give exactly the draws the
  // old file held.
  ASSERT_TRUE(stored.Store->Undo().Stored);
  EXPECT_EQ(Reopened(), archive);
}

TEST_F(ChangeJournalTest, AReadOnlyFileWithoutTheJournalIsReadAndLeftAsItIs) {
  WriteFormatOne(path, ImportedArchive());
  fs::permissions(root, fs::perms::all);
  RunAsUser(root, [this]() -> std::string {
    chmod(path.c_str(), 0444);
    // Taken before the opening, which must read the old format without trying to add a journal to
    // a file it cannot write.
    const auto bytes = ReadBytes(path);
    auto stored = OpenStoredHistory(path.string());
    if (!stored.Problem.empty()) return "problem: " + stored.Problem;
    if (stored.Store->History().Archive() != ImportedArchive()) return "the draws were not read";
    std::vector<ChangeEntry> changes;
    // The left side runs first and fills changes before the right side looks at it. A file without
    // a journal reads as an empty one, with no problem reported.
    if (!stored.Store->Persistence()->ReadChanges({}, changes).empty() || !changes.empty()) return "a journal was read";
    JournalSize size;
    // Unlike the list of changes, the size has no empty answer here: the reason must say that the
    // file is read-only.
    if (const auto why = stored.Store->Persistence()->ReadJournalSize(size); why.find("read-only") == std::string::npos)
      return "the journal's size is told as '" + why + "'";
    return ReadBytes(path) == bytes ? "" : "the file was changed";
  });
}

TEST_F(ChangeJournalTest, AChangeByAnotherProgramIsReloadedAndThenCommitsGoOn) {
  auto desktop = Open();
  auto tool = Open();
  // Nothing has been written since both were opened, so there is nothing to reload.
  EXPECT_FALSE(desktop.Store->ReloadIfChanged().Reloaded);
  ASSERT_TRUE(tool.Store->ReplaceArchive(ImportedArchive(), ChangeNote(ChangeKind::Import, "results.csv")).Stored);
  const auto reload = desktop.Store->ReloadIfChanged();
  EXPECT_TRUE(reload.Reloaded) << reload.Problem;
  EXPECT_EQ(desktop.Store->History().Archive(), ImportedArchive());
  // The reload above has taken note of the tool's commit, so the same commit must not count as
  // news a second time.
  EXPECT_FALSE(desktop.Store->ReloadIfChanged().Reloaded);
  // This commit must build on the reloaded draws: 485 imported and one more make 486.
  ASSERT_TRUE(desktop.Store->CommitDraw(209, MakeDraw(1, 2, 3, 4, 5)).Stored);
  EXPECT_EQ(Reopened().size(), ImportedArchive().size() + 1);
}

// Walking changes back over the draws as they stand: appends come off the end, cuts come
// back past it, and a walk that would leave a hole in the draws is refused.
TEST(ChangeJournalPlan, UndoWalksTheDrawsBackOrNamesWhyNot) {
  const DrawRecord a = MakeDraw(1, 2, 3, 4, 5), b = MakeDraw(6, 7, 8, 9, 10), c = MakeDraw(11, 12, 13, 14, 15);
  // Each DrawChange lists the draw, its numbers before, its numbers after and a file line. No
  // numbers before means the draw was added, and none after means it was cut.
  const auto change = [](int number, std::vector<DrawChange> draws) {
    ChangeEntry entry;
    entry.Number = number;
    entry.Kind = ChangeKind::Import;
    entry.DrawsTouched = static_cast<int>(draws.size());
    entry.Draws = std::move(draws);
    return entry;
  };
  struct Case {
    const char* Name;
    std::vector<DrawRecord> Current;
    std::vector<ChangeEntry> Changes;  // newest first
    // Stays empty in the refused cases, as a refused plan hands out no draws.
    std::vector<DrawRecord> Archive;
    std::string Problem;
  };
  // In the third case the draws are a, c, b. Undoing change 2 takes b off the end, and undoing
  // change 1 turns draw 1 from c back into b, which leaves a, b. In the hole case draw 0 would go
  // while draw 1 stays, and draws must run from 0 without a gap.
  const Case cases[] = {
      {"an append comes off", {a, b, c}, {change(1, {{2, std::nullopt, c, 0}})}, {a, b}, ""},
      {"a cut comes back", {a}, {change(1, {{1, b, std::nullopt, 0}, {2, c, std::nullopt, 0}})}, {a, b, c}, ""},
      {"a correction and the append after it",
       {a, c, b},
       {change(2, {{2, std::nullopt, b, 0}}), change(1, {{1, b, c, 0}})},
       {a, b},
       ""},
      {"a hole", {a, b}, {change(1, {{0, std::nullopt, a, 0}})}, {}, "undoing would leave a gap before draw 1"},
      {"a draw past the end changed outside the journal",
       {a},
       {change(1, {{3, std::nullopt, c, 0}})},
       {},
       "change 1 (import) cannot be reverted cleanly: draw 3 is not there"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    const auto plan = PlanUndo(test.Current, test.Changes);
    EXPECT_EQ(plan.Archive, test.Archive);
    // An empty problem is compared whole, because starts_with with an empty text would accept any
    // message.
    if (test.Problem.empty()) EXPECT_EQ(plan.Problem, "");
    else EXPECT_TRUE(plan.Problem.starts_with(test.Problem)) << plan.Problem;
  }
}

// This program's own change is never taken for another program's, whatever kind it is, and
// another program's commit right after it is still noticed.
TEST_F(ChangeJournalTest, AnotherProgramsCommitAfterEachKindOfOwnChangeIsNoticed) {
  // The rounds share the two stores, so each starts from the draws the last one left. The undo
  // therefore takes back the tool's append of the round before, not a change made by desktop.
  const std::pair<const char*, std::function<CommitResult(HistoryStore&)>> changes[] = {
      {"an append", [](HistoryStore& s) { return s.CommitDraw(209, MakeDraw(3, 9, 17, 22, 31)); }},
      {"an import", [](HistoryStore& s) {
         return s.ReplaceArchive(ImportedArchive(), ChangeNote(ChangeKind::Import, "results.csv"));
       }},
      {"an undo", [](HistoryStore& s) { return s.Undo(); }},
      {"an import that changes nothing", [](HistoryStore& s) {
         return s.ReplaceArchive(s.History().Archive(), ChangeNote(ChangeKind::Import, "results.csv"));
       }},
  };
  auto desktop = Open();
  auto tool = Open();
  int toolDraw = 0;
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(change(*desktop.Store).Stored);
    // A store must recognise its own commit, or it would reload after each of its saves.
    EXPECT_FALSE(desktop.Store->ReloadIfChanged().Reloaded);
    ASSERT_TRUE(tool.Store->ReloadIfChanged().Problem.empty());
    // The last number grows from 5 to 8 over the four rounds, so no two of the tool's draws are
    // alike and a reload that was missed shows in the comparison.
    ASSERT_TRUE(tool.Store->CommitDraw(209, MakeDraw(1, 2, 3, 4, 5 + toolDraw++)).Stored);
    const auto reload = desktop.Store->ReloadIfChanged();
    EXPECT_TRUE(reload.Reloaded) << reload.Problem;
    EXPECT_EQ(desktop.Store->History().Archive(), tool.Store->History().Archive());
  }
}

// The size the Change History window shows is kept across this program's own saves instead of
// summed at every look: after each kind of change, by this program or by another one, it is
// what a program that just opened the file sums. The appends run long enough for both tables
// to grow by pages, and a correction moves a draw's numbers to ones that store in fewer bytes.
TEST_F(ChangeJournalTest, TheJournalsSizeStaysWhatAFreshLookSumsAfterEveryChange) {
  // The steps run on one file and build on each other: the undo takes back the correction, and the
  // later appends need the pages that the reset has freed.
  auto desktop = Open();
  auto tool = Open();
  HistoryStore& store = *desktop.Store;
  const auto sizeOf = [](HistoryStore& of) {
    JournalSize size;
    EXPECT_EQ(of.Persistence()->ReadJournalSize(size), "");
    return size;
  };
  // The size held by the long-lived store is compared with that of a store opened just now, which
  // has nothing kept and must sum the file.
  const auto expectFresh = [&](const std::string& after) {
    const JournalSize kept = sizeOf(store);
    const JournalSize fresh = sizeOf(*Open().Store);
    EXPECT_EQ(kept.Changes, fresh.Changes) << after;
    EXPECT_EQ(kept.DrawsTouched, fresh.DrawsTouched) << after;
    EXPECT_EQ(kept.Bytes, fresh.Bytes) << after;
  };
  // SQLite's usual record format stores the integer 1 without a byte of its own, while 2 to 127
  // take one byte each. A draw that comes to begin with 1 can thus shrink, so a kept size cannot
  // assume that a correction leaves the bytes alone.
  const std::pair<const char*, std::function<void()>> steps[] = {
      {"appends",
       [&] {
         for (int i = 0; i < 150; ++i) {
           ASSERT_TRUE(store.CommitDraw(209, MakeDraw(1 + i % 30, 31, 32, 33, 34)).Stored);
           expectFresh("append " + std::to_string(i));
         }
       }},
      {"a correction to smaller numbers", [&] { ASSERT_TRUE(store.CommitDraw(100, MakeDraw(1, 2, 3, 4, 5)).Stored); }},
      {"an undo", [&] { ASSERT_TRUE(store.Undo().Stored); }},
      {"an import", [&] {
         ASSERT_TRUE(store.ReplaceArchive(ImportedArchive(), ChangeNote(ChangeKind::Import, "results.csv")).Stored);
       }},
      {"an undo of the import", [&] { ASSERT_TRUE(store.Undo().Stored); }},
      // Thousands of draws: both tables grow by many pages and the entry by overflow pages.
      {"an import of 3,000 draws",
       [&] {
         auto archive = store.History().Archive();
         for (int i = 0; i < 3000; ++i) archive.push_back(MakeDraw(1 + i % 30, 31, 32, 33, 34));
         ASSERT_TRUE(store.ReplaceArchive(archive, ChangeNote(ChangeKind::Import, "long.csv")).Stored);
       }},
      // The draws give pages to the free list, and the entry of the reset takes some of them.
      {"a reset", [&] {
         ASSERT_TRUE(store.ReplaceArchive(DrawHistory::Builtin().Archive(), ChangeNote(ChangeKind::Reset)).Stored);
       }},
      {"appends into the pages the reset freed",
       [&] {
         for (int i = 0; i < 40; ++i) {
           ASSERT_TRUE(store.CommitDraw(209, MakeDraw(2 + i % 30, 32, 33, 34, 35)).Stored);
           // Looks after appends 7, 15, 23, 31 and 39, so the kept size has to stay right over
           // eight saves in a row without a look between them.
           if (i % 8 == 7) expectFresh("append " + std::to_string(i));
         }
       }},
      {"another program's append",
       [&] {
         ASSERT_TRUE(tool.Store->ReloadIfChanged().Problem.empty());
         // The check after this step asks store for its size before store has reloaded, so the
         // kept figure must give way as soon as another program has written.
         ASSERT_TRUE(tool.Store->CommitDraw(209, MakeDraw(2, 4, 6, 8, 10)).Stored);
       }},
      {"this program's append after it",
       [&] {
         // The look at the size in between must not have used up the notice of the tool's commit:
         // the draws still have to be reloaded before this store commits again.
         ASSERT_TRUE(store.ReloadIfChanged().Reloaded);
         ASSERT_TRUE(store.CommitDraw(209, MakeDraw(3, 6, 9, 12, 15)).Stored);
       }},
  };
  // A first look before the steps, so that the first append already has a size to carry on from.
  expectFresh("opening");
  for (const auto& [name, step] : steps) {
    step();
    expectFresh(name);
  }
}

// A journal row changed by hand is named as damaged rather than listed or undone as if it
// said something.
TEST_F(ChangeJournalTest, AJournalRowDamagedByHandIsNamed) {
  // Change 2 is the undo of the append in change 1. The second damage is one to that kind of entry
  // in particular, since an undo has to say which change it took back.
  const std::pair<const char*, const char*> damages[] = {
      {"a number no draw holds", "UPDATE changes SET touched = X'01C70000000000000000000102030424' WHERE change = 2"},
      {"an undo that names no change", "UPDATE changes SET undoes = NULL WHERE change = 2"},
  };
  for (const auto& [name, sql] : damages) {
    SCOPED_TRACE(name);
    fs::remove(path);
    {
      auto stored = Open();
      ASSERT_TRUE(stored.Store->CommitDraw(209, MakeDraw(1, 2, 3, 4, 5)).Stored);
      ASSERT_TRUE(stored.Store->Undo().Stored);
    }
    RunSql(path, sql);
    auto stored = Open();
    std::vector<ChangeEntry> changes;
    // The problem names the damaged entry by its change number, and the undo below repeats it
    // behind a prefix of its own.
    EXPECT_EQ(stored.Store->Persistence()->ReadChanges({}, changes), "the journal entry of change 2 is damaged");
    const auto refused = stored.Store->Undo();
    EXPECT_FALSE(refused.Stored);
    EXPECT_EQ(refused.Reason, "the journal cannot be read: the journal entry of change 2 is damaged");
  }
}

TEST(ChangeJournalRows, DamagedBytesAreNotTakenForDraws) {
  // One draw with numbers on both sides and one without any before, so the round trip covers an
  // absent side too.
  const std::vector<DrawChange> draws = {{3, MakeDraw(1, 2, 3, 4, 5), MakeDraw(1, 2, 3, 4, 6), 9},
                                         {455, std::nullopt, MakeDraw(7, 8, 9, 10, 11), 0}};
  const auto bytes = PackedDrawChanges(draws, {});
  ASSERT_EQ(bytes.size(), 2u * kDrawChangeBytes);
  std::vector<DrawChange> back;
  ASSERT_TRUE(UnpackedDrawChanges(bytes, back));
  EXPECT_EQ(back, draws);
  // Each function gets a copy of the packed bytes, so the damages do not add up. An entry is 16
  // bytes, with the five numbers of each side in the ten bytes from offset 6. Setting byte 6 to 9
  // turns 1 2 3 4 into 9 2 3 4, and 36 is one past the highest number. Swapping the halves puts
  // draw 455 before draw 3.
  const std::pair<const char*, std::function<std::string(std::string)>> damages[] = {
      {"cut short", [](std::string b) { return b.substr(0, b.size() - 1); }},
      {"a number out of range", [](std::string b) { return b[10] = 36, b; }},
      {"numbers out of order", [](std::string b) { return b[6] = 9, b; }},
      {"no side at all", [](std::string b) { return b.replace(16 + 6, 10, 10, '\0'), b; }},
      {"draws out of order", [](std::string b) { return b.substr(16) + b.substr(0, 16); }},
  };
  for (const auto& [name, damage] : damages) EXPECT_FALSE(UnpackedDrawChanges(damage(bytes), back)) << name;
}

}  // namespace
}  // namespace kelvask

namespace kelvask {
namespace {

// The Edit menu's words for taking back the newest change: an undo undone back and forth names
// the change it brings back or takes away, and an undo of several changes names them.
TEST(UndoActionText, NamesWhatTakingBackTheNewestChangeDoes) {
  const auto change = [](int number, ChangeKind kind, int undoes = 0) {
    ChangeEntry entry;
    entry.Number = number;
    entry.Kind = kind;
    entry.Undoes = undoes;
    // The folder is there to be dropped: the texts below name just results.csv.
    if (kind == ChangeKind::Import) entry.Source = "/home/a/results.csv";
    return entry;
  };
  const ChangeEntry import = change(1, ChangeKind::Import), reset = change(2, ChangeKind::Reset);
  // Following Undoes from entry to entry, each undo flips the word. With 3 undoing 2 and 2 undoing
  // 1, taking back change 3 removes the import again, so the word is Undo. An undo covers the
  // changes from Undoes up to the one before itself, so change 3 undoing 1 stands for changes 1 to
  // 2.
  const struct {
    std::vector<ChangeEntry> NewestFirst;
    std::string Text;
  } cases[] = {
      {{}, "Undo"},
      {{import}, "Undo import of results.csv"},
      {{change(2, ChangeKind::Undo, 1), import}, "Redo import of results.csv"},
      {{change(3, ChangeKind::Undo, 2), change(2, ChangeKind::Undo, 1), import}, "Undo import of results.csv"},
      {{change(3, ChangeKind::Undo, 1), reset, import}, "Redo changes 1 to 2"},
      {{change(4, ChangeKind::Undo, 3), change(3, ChangeKind::Undo, 1), reset, import}, "Undo changes 1 to 2"},
      {{change(7, ChangeKind::Undo, 6)}, "Redo change 6"},  // the change undone was not read
  };
  for (const auto& c : cases) EXPECT_EQ(UndoActionText(c.NewestFirst), c.Text) << c.Text;
}

// A replacement (an undo, an import, a reset) makes the new history from the one in memory,
// carrying its index over where the draws differ a little: the index must be the one the
// draws give when derived afresh, and a refused replacement must leave memory as it was.
TEST_F(ChangeJournalTest, AReplacedHistoryHasTheIndexItsDrawsGive) {
  auto stored = Open();
  HistoryStore& store = *stored.Store;
  // IndexProblem checks the index that was carried over, and the comparison then sets it against a
  // history built from the same draws alone.
  const auto expectFresh = [&store](const char* after) {
    SCOPED_TRACE(after);
    EXPECT_EQ(store.History().IndexProblem(), "");
    DrawHistory fresh;
    std::string problem;
    ASSERT_TRUE(DrawHistory::FromArchive(store.History().Archive(), fresh, problem)) << problem;
    EXPECT_EQ(HistoryTables(store.History()), HistoryTables(fresh));
  };
  ASSERT_TRUE(store.CommitDraw(100, MakeDraw(2, 4, 6, 8, 10)).Stored);
  ASSERT_TRUE(store.CommitDraw(209, MakeDraw(3, 9, 17, 22, 31)).Stored);
  ASSERT_TRUE(store.Undo().Stored);
  expectFresh("the undo of an append");
  ASSERT_TRUE(store.Undo().Stored);
  expectFresh("the undo of that undo");
  // By now the journal holds four changes: a correction, an append, its undo and the undo of that.
  // Going back to change 1 crosses both undos and ends at the built-in draws.
  ASSERT_TRUE(store.Undo(1).Stored);
  expectFresh("the undo of every change");
  ASSERT_TRUE(store.ReplaceArchive(ImportedArchive(), ChangeNote(ChangeKind::Import, "results.csv")).Stored);
  expectFresh("an import");

  const HistoryTables before(store.History());
  const auto version = store.History().Version();
  auto broken = store.History().Archive();
  // The repeated 1 breaks the strictly ascending order a draw must have. It sits among the oldest
  // draws, so the check has to cover the whole archive and not just its end.
  broken[3] = MakeDraw(1, 1, 2, 3, 4);
  const auto refused = store.ReplaceArchive(broken, ChangeNote(ChangeKind::Import));
  EXPECT_FALSE(refused.Stored);
  DrawHistory unused;
  std::string problem;
  ASSERT_FALSE(DrawHistory::FromArchive(broken, unused, problem));
  // The store must refuse with the very words FromArchive gives, though it makes the new history
  // from the one in memory.
  EXPECT_EQ(refused.Reason, problem);
  EXPECT_EQ(HistoryTables(store.History()), before);
  // An unchanged version tells that the history was not replaced by an equal one either.
  EXPECT_EQ(store.History().Version(), version);
  // The file too must still hold the draws of the import.
  EXPECT_EQ(Reopened(), before.Archive);
}

}  // namespace
}  // namespace kelvask
