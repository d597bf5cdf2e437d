// The soak's own bookkeeping: its reference history's undo, the whole-archive comparison and
// the file its choosers answer with. Each is checked against the plain way it replaces.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <sstream>
#include <vector>

#include "app/catalog/WindowCatalog.h"
#include "history/DrawCsv.h"
#include "tests/FileBytes.h"
#include "tests/HandMadeHistory.h"
#include "tests/TempFolder.h"
#include "tools/soak/ArchiveCompare.h"
#include "tools/soak/ChosenFile.h"
#include "tools/soak/ReferenceUndo.h"
#include "tools/soak/ViewRules.h"

namespace kelvask {
namespace {

// The plain reference: a copy of the whole archive after every change, and an undo that
// builds the history afresh from the copy before the newest.
struct CopyingReference {
  explicit CopyingReference(DrawHistory start) : history(std::move(start)), states{history.Archive()} {}
  bool Commit(int row, const DrawRecord& draw) {
    const bool stored = history.CommitDraw(row, draw).Stored;
    if (stored) states.push_back(history.Archive());
    return stored;
  }
  [[nodiscard]] bool CanUndo() const { return states.size() >= 2 && states[states.size() - 2] != history.Archive(); }
  void Undo() {
    auto before = states[states.size() - 2];
    std::string problem;
    ASSERT_TRUE(DrawHistory::FromArchive(before, history, problem)) << problem;
    states.push_back(std::move(before));
  }
  DrawHistory history;
  std::vector<std::vector<DrawRecord>> states;
};

// One step of a case: a commit to `Row` of draw `Numbers` (a broken one when 0), or an undo
// when Row is 0.
struct Move {
  int Row = 0;
  int Numbers = 1;
};
constexpr Move kUndo{};

DrawRecord DrawFor(int numbers) {
  const int low = 1 + numbers % 30;
  return numbers == 0 ? MakeDraw(3, 3, 4, 5, 6) : MakeDraw(low, low + 1, low + 3, low + 4, low + 5);
}

void ExpectSameAs(const ReferenceUndo& kept, const CopyingReference& copied) {
  const DrawHistory& ours = kept.History();
  EXPECT_EQ(ours.Archive(), copied.history.Archive());
  EXPECT_EQ(ArchiveDifference(ours, copied.history), "");
  EXPECT_EQ(ours.InvariantProblem(), "");
  EXPECT_EQ(ours.IndexProblem(), "");
  EXPECT_EQ(kept.CanUndo(), copied.CanUndo());
  if (copied.states.size() >= 2) {
    EXPECT_EQ(kept.Before(), copied.states[copied.states.size() - 2]);
  }
}

void Play(const std::vector<Move>& moves) {
  ReferenceUndo kept(HistoryEndingWith({}, 230));
  CopyingReference copied(HistoryEndingWith({}, 230));
  for (std::size_t i = 0; i < moves.size(); ++i) {
    SCOPED_TRACE("move " + std::to_string(i));
    const Move move = moves[i];
    if (move.Row == 0) {
      ASSERT_EQ(kept.CanUndo(), copied.CanUndo());
      if (!copied.CanUndo()) continue;
      std::string problem;
      ASSERT_TRUE(kept.Undo(problem)) << problem;
      copied.Undo();
    } else {
      const DrawRecord draw = DrawFor(move.Numbers);
      ASSERT_EQ(kept.CommitDraw(move.Row, draw).Stored, copied.Commit(move.Row, draw));
    }
    ExpectSameAs(kept, copied);
  }
}

TEST(SoakReference, UndoGoesBackAsAWholeCopyWould) {
  struct Case {
    const char* Name;
    std::vector<Move> Moves;
  };
  const Case cases[] = {
      {"nothing to undo before the first change", {kUndo, kUndo, {209}}},
      {"an append undone, and the undo undone", {{209, 4}, kUndo, kUndo, kUndo}},
      {"a correction undone, and the undo undone", {{17, 5}, kUndo, kUndo, {208, 6}, kUndo}},
      {"a correction to the same numbers leaves nothing to undo", {{150, 7}, {150, 7}, kUndo, kUndo}},
      {"refused commits change nothing to undo", {{209, 8}, {209, 0}, {210, 9}, kUndo, {3, 0}, kUndo}},
      {"changes after an undo", {{209, 1}, {209, 2}, kUndo, {40, 3}, kUndo, {209, 4}, kUndo, kUndo, {1, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Play(c.Moves);
  }
}

TEST(SoakReference, LongMixesOfCommitsAndUndosGoBackAsAWholeCopyWould) {
  for (unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    std::vector<Move> moves;
    for (int i = 0; i < 600; ++i) {
      const auto roll = random() % 10;
      const int numbers = static_cast<int>(random() % 12);  // 0 for a broken draw
      if (roll < 3) moves.push_back(kUndo);
      else if (roll < 6) moves.push_back({209, numbers});
      else moves.push_back({static_cast<int>(1 + random() % 208), numbers});
    }
    Play(moves);
  }
}

TEST(SoakReference, ArchiveDifferenceNamesTheFirstDrawThatDiffers) {
  const DrawHistory base = HistoryEndingWith({}, 300);
  struct Case {
    const char* Name;
    int Total;
    std::vector<int> Changed;  // draws given other numbers
    std::string Want;
  };
  const Case cases[] = {
      {"the same draws", 300, {}, ""},
      {"another count", 301, {}, "holds 300 draws instead of 301"},
      {"the first draw", 300, {0}, "differs at draw 0"},
      {"the newest draw", 300, {299}, "differs at draw 299"},
      {"two draws, the first named", 300, {250, 123}, "differs at draw 123"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<DrawRecord> archive = HistoryEndingWith({}, c.Total).Archive();
    for (int d : c.Changed) archive[static_cast<std::size_t>(d)] = MakeDraw(1, 2, 3, 4, 35);
    DrawHistory want;
    std::string problem;
    ASSERT_TRUE(DrawHistory::FromArchive(archive, want, problem)) << problem;
    EXPECT_EQ(ArchiveDifference(base, want), c.Want);
    EXPECT_EQ(SameDraws(base.Archive(), want.Archive()), c.Want.empty());
  }
  EXPECT_TRUE(SameDraws({}, {}));
}

// The quick pass must agree with the draws' own check for every fault in every place: the
// first draw of a block of sixteen, its last, and the draws after the last whole block.
TEST(SoakReference, EveryDrawValidFindsEachFaultWhereverItIs) {
  struct Fault {
    const char* Name;
    int Position;
    int Value;  // -1: the number before it repeated
  };
  const Fault faults[] = {{"a zero first", 0, 0},         {"a zero later", 3, 0},   {"36 last", 4, 36},
                          {"255 first", 0, 255},          {"a repeat", 2, -1},      {"a repeat last", 4, -1},
                          {"falling", 1, 1},              {"35 before the last", 3, 35}};
  for (const int count : {0, 1, 15, 16, 17, 47, 48, 50}) {
    std::vector<DrawRecord> draws;
    for (int d = 0; d < count; ++d) draws.push_back(MakeDraw(1 + d % 9, 12, 20, 33, 35 - d % 2));
    ASSERT_TRUE(EveryDrawValid(draws)) << count << " valid draws";
    for (const Fault& fault : faults)
      for (int d = 0; d < count; ++d) {
        auto broken = draws;
        auto& numbers = broken[static_cast<std::size_t>(d)].Numbers;
        const auto at = static_cast<std::size_t>(fault.Position);
        numbers[at] = static_cast<std::uint8_t>(fault.Value < 0 ? numbers[at - 1] : fault.Value);
        ASSERT_FALSE(broken[static_cast<std::size_t>(d)].IsValid()) << fault.Name;
        EXPECT_FALSE(EveryDrawValid(broken)) << fault.Name << " in draw " << d << " of " << count;
      }
  }
}

// The file holds the history's export before every import, byte for byte, whatever changed
// in between and whoever wrote the file; the same draws are not written again.
TEST(SoakReference, TheChosenFileHoldsTheExportOfTheDrawsItWasLastGiven) {
  const TempFolder folder("kelvask-soak-file-");
  ASSERT_FALSE(folder.Path().empty());
  const auto path = folder.Path() / "results.csv";
  ChosenFile file(path.string());
  const Bytes stranger = {'x', '\n'};  // what an export or another program leaves there
  enum class Before { Nothing, ExportWrites, StrangerWrites };
  struct Case {
    const char* Name;
    std::function<void(std::vector<DrawRecord>&)> Edit;
    Before Writer = Before::Nothing;
    bool Rewritten = true;
  };
  const auto draw = [](int k) { return MakeDraw(1 + k % 20, 22, 23, 30, 35); };
  const Case cases[] = {
      {"the first export", [](auto&) {}},
      {"the same draws again", [](auto&) {}},
      {"an appended draw, past index 9999", [&](auto& a) { a.push_back(draw(1)); a.push_back(draw(2)); }},
      {"a correction among the newest", [&](auto& a) { a[a.size() - 50] = draw(3); }},
      {"a correction of the first draw", [&](auto& a) { a[0] = draw(4); }},
      {"the newest draw taken away", [](auto& a) { a.pop_back(); }},
      {"draws appended and one corrected", [&](auto& a) { a[a.size() - 3] = draw(5); a.push_back(draw(6)); a.push_back(draw(7)); }},
      {"after an export wrote the file", [](auto&) {}, Before::ExportWrites},
      {"after an export, with a change", [&](auto& a) { a.back() = draw(8); }, Before::ExportWrites},
      {"written behind its back, then a change", [&](auto& a) { a.push_back(draw(9)); }, Before::StrangerWrites},
      {"written behind its back, the same draws", [](auto&) {}, Before::StrangerWrites, false},
  };
  std::vector<DrawRecord> archive = HistoryEndingWith({}, 9998).Archive();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Edit(archive);
    if (c.Writer == Before::ExportWrites) file.Forget();
    if (c.Writer != Before::Nothing) WriteBytes(path, stranger);
    file.Hold(archive);
    const std::string csv = DrawCsvText(archive);
    EXPECT_EQ(ReadBytes(path), c.Rewritten ? Bytes(csv.begin(), csv.end()) : stranger);
  }
}

// The rules read once must be the window table's own answers, for every view and every step.
TEST(SoakReference, ViewRulesAgreeWithTheWindowTable) {
  const WindowCatalog catalog;
  const ViewRules rules(catalog);
  EXPECT_TRUE(rules.ReadFrom(WindowCatalog()));
  for (int v = 0; v < kViewCount; ++v) {
    const View view = static_cast<View>(v);
    SCOPED_TRACE(v);
    EXPECT_EQ(rules.Depth(view), catalog.Depth(view));
    EXPECT_EQ(rules.Title(view), catalog.Row(view).Title);
    // A date window is one that sub-windows open from.
    const bool opensWindows = view != View::Main && std::any_of(catalog.Rows().begin(), catalog.Rows().end(),
                                                                [view](const WindowRow& row) {
                                                                  return row.Make && row.OpenedFrom == view;
                                                                });
    EXPECT_EQ(rules.ShowsADate(view), catalog.IsSubWindow(view) || opensWindows);
    for (int w = 0; w < kViewCount; ++w) {
      const View to = static_cast<View>(w);
      // Opened from the active window, or back to its opener.
      const bool opens = to != View::Main && catalog.Row(to).OpenedFrom == view;
      const bool returns = view != View::Main && catalog.Row(view).OpenedFrom == to;
      EXPECT_EQ(rules.Reachable(view, to), v == w || opens || returns) << "to " << w;
    }
  }
  EXPECT_FALSE(rules.Reachable(View::Main, static_cast<View>(kViewCount)));
}

}  // namespace
}  // namespace kelvask
