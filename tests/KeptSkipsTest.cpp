// The skip table of every draw since the first one comes from the histograms the history
// keeps; after every kind of change a stored history goes through (appends, corrections in
// the ring, draws taken out, undo, another program's change taken in, a restart) it equals
// the walk over the archive from draw 0.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "analyses/SkipCounts.h"
#include "history/StoredHistory.h"
#include "tests/HandMadeHistory.h"
#include "tests/TempFolder.h"

namespace kelvask {
namespace {

// The first number whose kept table differs from the walk from draw 0, or "".
std::string KeptSkipsProblem(const DrawHistory& history) {
  const int last = history.TotalDraws() - 1;
  for (int t = 1; t <= kHighestNumber; ++t)
    if (CountSkips(history, last, kSinceFirstDraw, t) != CountSkips(history.Archive(), last, kSinceFirstDraw, t))
      return "number " + std::to_string(t) + " differs from the walk";
  return history.IndexProblem();
}

class KeptSkipsTest : public TempFolderTest {
 protected:
  KeptSkipsTest() : TempFolderTest("kelvask-skips-") {}
  StoredHistory Open(const std::string& name) {
    auto stored = OpenStoredHistory((root / name).string());
    EXPECT_EQ(stored.Problem, "");
    return stored;
  }
};

void Commit(HistoryStore& store, int row, const DrawRecord& draw) {
  const auto result = store.CommitDraw(row, draw);
  ASSERT_TRUE(result.Stored) << result.Reason;
}

void Replace(HistoryStore& store, std::vector<DrawRecord> archive) {
  const auto result = store.ReplaceArchive(std::move(archive), ChangeNote(ChangeKind::Import, "results.csv"));
  ASSERT_TRUE(result.Stored) << result.Reason;
}

struct KeptCase {
  const char* Name;
  // Changes the store opened on `file` (a copy of the built-in draws at first).
  std::function<void(HistoryStore& store, const std::function<StoredHistory()>& openAgain)> Change;
};

const KeptCase kCases[] = {
    {"appends: skips of 0, a skip of 120 into the last cell, the newest draw holding the number",
     [](HistoryStore& s, const auto&) {
       Commit(s, 209, MakeDraw(7, 8, 31, 32, 33));
       Commit(s, 209, MakeDraw(7, 9, 31, 32, 34));
       for (int i = 0; i < 120; ++i) Commit(s, 209, MakeDraw(1 + i % 5, 31, 32, 33, 35));
       Commit(s, 209, MakeDraw(8, 9, 10, 11, 12));
     }},
    {"corrections: in the middle of the ring, at its oldest and at its newest row, and one taken back",
     [](HistoryStore& s, const auto&) {
       Commit(s, 100, MakeDraw(7, 8, 9, 10, 11));
       Commit(s, 1, MakeDraw(7, 8, 9, 10, 11));
       Commit(s, 208, MakeDraw(7, 8, 9, 10, 11));
       Commit(s, 100, MakeDraw(20, 21, 22, 23, 24));
       Commit(s, 209, MakeDraw(1, 2, 3, 4, 5));
       Commit(s, 208, MakeDraw(30, 31, 32, 33, 34));
     }},
    {"draws taken out: the newest twenty and one from the middle, after which every later skip moves",
     [](HistoryStore& s, const auto&) {
       auto archive = s.History().Archive();
       archive.resize(archive.size() - 20);
       Replace(s, archive);
       archive.erase(archive.begin() + 200);
       Replace(s, archive);
     }},
    {"undo: of the newest change, then of appends and corrections together",
     [](HistoryStore& s, const auto&) {
       Commit(s, 209, MakeDraw(7, 8, 9, 10, 11));
       Commit(s, 150, MakeDraw(7, 8, 9, 10, 11));
       ASSERT_TRUE(s.Undo().Stored);
       Commit(s, 209, MakeDraw(1, 2, 3, 4, 5));
       Commit(s, 209, MakeDraw(1, 2, 3, 4, 6));
       Commit(s, 60, MakeDraw(1, 2, 3, 4, 7));
       ASSERT_TRUE(s.Undo(1).Stored);
       ASSERT_EQ(s.History().Archive(), DrawHistory::Builtin().Archive());
     }},
    {"another program's appends and corrections taken in",
     [](HistoryStore& s, const auto& openAgain) {
       Commit(s, 209, MakeDraw(7, 8, 9, 10, 11));  // what this program knows before the reload
       {
         auto tool = openAgain();
         Commit(*tool.Store, 209, MakeDraw(1, 2, 3, 4, 5));
         Commit(*tool.Store, 208, MakeDraw(12, 13, 14, 15, 16));
         Commit(*tool.Store, 30, MakeDraw(12, 13, 14, 15, 16));
       }
       const auto reload = s.ReloadIfChanged();
       ASSERT_TRUE(reload.Reloaded) << reload.Problem;
       ASSERT_EQ(s.History().TotalDraws(), 457);
     }},
};

TEST_F(KeptSkipsTest, EqualTheWalkFromTheFirstDrawAfterEveryKindOfChange) {
  int file = 0;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    const std::string name = "history" + std::to_string(++file) + ".sqlite";
    {
      auto stored = Open(name);
      ASSERT_EQ(KeptSkipsProblem(stored.Store->History()), "");
      c.Change(*stored.Store, [&] { return Open(name); });
      EXPECT_EQ(KeptSkipsProblem(stored.Store->History()), "");
    }
    EXPECT_EQ(KeptSkipsProblem(Open(name).Store->History()), "") << "after a restart";
  }
}

}  // namespace
}  // namespace kelvask
