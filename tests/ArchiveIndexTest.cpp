#include "history/ArchiveIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "history/DrawHistory.h"
#include "tests/HandMadeHistory.h"

namespace kelvask {
namespace {

// The index appended draw by draw, as commits build it.
ArchiveIndex Appended(const std::vector<DrawRecord>& archive) {
  ArchiveIndex index;
  for (const auto& draw : archive) index.Append(draw);
  return index;
}

struct ArchiveCase {
  const char* Name;
  std::function<std::vector<DrawRecord>()> Archive;
};

// Draws in lexical order: 35 stays away for hundreds of draws, 1 comes in every one.
std::vector<DrawRecord> LexicalDraws(int count) {
  std::vector<DrawRecord> draws;
  for (int a = 1; a <= 31 && static_cast<int>(draws.size()) < count; ++a)
    for (int b = a + 1; b <= 32 && static_cast<int>(draws.size()) < count; ++b)
      for (int c = b + 1; c <= 33 && static_cast<int>(draws.size()) < count; ++c)
        for (int d = c + 1; d <= 34 && static_cast<int>(draws.size()) < count; ++d)
          for (int e = d + 1; e <= 35 && static_cast<int>(draws.size()) < count; ++e) draws.push_back(MakeDraw(a, b, c, d, e));
  return draws;
}

const ArchiveCase kArchives[] = {
    {"no draws", [] { return std::vector<DrawRecord>{}; }},
    {"one draw", [] { return std::vector<DrawRecord>{MakeDraw(1, 9, 17, 34, 35)}; }},
    {"the built-in draws", [] { return DrawHistory::Builtin().Archive(); }},
    {"a whole calendar, long absences into the last skip cell", [] { return LexicalDraws(kLastDefinedDraw + 1); }},
    {"numbers 31 to 35 never drawn, then all at once", [] {
       std::vector<DrawRecord> draws;
       for (int d = 0; d < 600; ++d) draws.push_back(FillerDraw(d % 6));  // numbers 1..30 only
       draws.push_back(MakeDraw(31, 32, 33, 34, 35));
       return draws;
     }},
};

// A rebuild fills its tables in bulk passes; they must equal what appending every draw gives,
// also in an index that held another, longer archive before.
TEST(ArchiveIndex, ARebuildEqualsAppendingEveryDraw) {
  ArchiveIndex reused;
  reused.Rebuild(LexicalDraws(3000));
  for (const auto& c : kArchives) {
    const auto archive = c.Archive();
    ArchiveIndex rebuilt;
    rebuilt.Rebuild(archive);
    EXPECT_TRUE(rebuilt == Appended(archive)) << c.Name;
    reused.Rebuild(archive);
    EXPECT_TRUE(reused == rebuilt) << c.Name;
    ASSERT_EQ(rebuilt.Draws(), static_cast<int>(archive.size())) << c.Name;
    for (int n = 1; n <= kHighestNumber; ++n) {
      int closed = 0;
      for (int cell : rebuilt.ClosedSkips(n)) closed += cell;
      EXPECT_EQ(closed, rebuilt.CountsBefore(rebuilt.Draws())[static_cast<std::size_t>(n)]) << c.Name << ", " << n;
      EXPECT_EQ(static_cast<int>(rebuilt.Appearances(n).size()), closed) << c.Name << ", " << n;
    }
    // Commits after the rebuild go on from it as from the appended index.
    if (archive.size() <= static_cast<std::size_t>(kLastDefinedDraw)) {
      auto longer = archive;
      longer.push_back(MakeDraw(2, 3, 5, 7, 35));
      rebuilt.Append(longer.back());
      EXPECT_TRUE(rebuilt == Appended(longer)) << c.Name;
    }
  }
}

// A correction changes the skips next to the draw and the prefixes after it; the index must
// then equal one rebuilt from the corrected archive. The draws are chosen so that numbers
// leave their only appearance, come for the first time, and have neighbours on one side,
// both sides or none, near and beyond the last skip cell.
TEST(ArchiveIndex, ACorrectionEqualsARebuild) {
  struct Correction {
    const char* Name;
    int Draw;
    DrawRecord After;
  };
  auto archive = LexicalDraws(1200);  // 35 first comes in draw 0, then every few; 2 leaves after 561
  archive[700] = MakeDraw(20, 21, 22, 23, 24);
  const Correction corrections[] = {
      {"the first draw", 0, MakeDraw(30, 31, 32, 33, 34)},
      {"the newest draw", 1199, MakeDraw(1, 2, 3, 4, 5)},
      {"numbers leaving their neighbours far apart", 700, MakeDraw(2, 6, 7, 8, 9)},
      {"the same numbers again", 600, archive[600]},
      {"one number swapped", 1000, [&] {
         auto draw = archive[1000];
         draw.Numbers[4] = draw.Numbers[4] == 35 ? 34 : 35;
         std::sort(draw.Numbers.begin(), draw.Numbers.end());
         return draw;
       }()},
      {"all five swapped, in the middle", 450, MakeDraw(11, 13, 17, 19, 23)},
  };
  for (const auto& c : corrections) {
    ArchiveIndex index;
    index.Rebuild(archive);
    auto corrected = archive;
    corrected[static_cast<std::size_t>(c.Draw)] = c.After;
    index.Replace(c.Draw, archive[static_cast<std::size_t>(c.Draw)], c.After);
    ArchiveIndex rebuilt;
    rebuilt.Rebuild(corrected);
    EXPECT_TRUE(index == rebuilt) << c.Name;
    // and back again
    index.Replace(c.Draw, c.After, archive[static_cast<std::size_t>(c.Draw)]);
    rebuilt.Rebuild(archive);
    EXPECT_TRUE(index == rebuilt) << c.Name << ", undone";
  }
}

// A history made again from nearly the draws it held follows them with its own index; from
// other draws it rebuilds. Either way the index is the one the draws give.
TEST(ArchiveIndex, AHistoryMadeAgainFollowsTheDrawsItHeld) {
  const auto held = LexicalDraws(3000);
  struct Change {
    const char* Name;
    std::function<std::vector<DrawRecord>()> Archive;
    bool Followed;
  };
  const auto with = [&](const std::function<void(std::vector<DrawRecord>&)>& change) {
    return [&held, change] {
      auto archive = held;
      change(archive);
      return archive;
    };
  };
  const Change changes[] = {
      {"the same draws", with([](auto&) {}), true},
      {"a new draw", with([](auto& a) { a.push_back(MakeDraw(3, 9, 27, 31, 35)); }), true},
      {"the newest draws taken out", with([](auto& a) { a.resize(a.size() - 5); }), true},
      {"a correction in the ring", with([](auto& a) { a[2900] = MakeDraw(1, 2, 3, 4, 35); }), true},
      {"taken out, corrected and added", with([](auto& a) {
         a.resize(2990);
         a[2950] = MakeDraw(5, 6, 7, 8, 9);
         a[2989] = MakeDraw(30, 31, 32, 33, 34);
         a.push_back(MakeDraw(10, 20, 30, 33, 35));
       }), true},
      {"a correction of the first draw", with([](auto& a) { a[0] = MakeDraw(31, 32, 33, 34, 35); }), false},
      {"another history", [] { return DrawHistory::Builtin().Archive(); }, false},
  };
  for (const auto& c : changes) {
    DrawHistory history;
    std::string problem;
    ASSERT_TRUE(DrawHistory::FromArchive(held, history, problem)) << problem;
    const auto archive = c.Archive();
    ArchiveIndex following = history.Index();
    EXPECT_EQ(following.Follow(history.Archive(), archive), c.Followed) << c.Name;
    ASSERT_TRUE(DrawHistory::FromArchive(archive, history, problem)) << problem;
    ArchiveIndex rebuilt;
    rebuilt.Rebuild(archive);
    EXPECT_TRUE(history.Index() == rebuilt) << c.Name;
    EXPECT_EQ(history.IndexProblem(), "") << c.Name;
    if (c.Followed) {
      EXPECT_TRUE(following == rebuilt) << c.Name;
    }
  }
}

}  // namespace
}  // namespace kelvask
