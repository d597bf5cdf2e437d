// The blind sets: the report page's set ends before the newest 208 draws, which the page's
// other pictures show, and it hides the real history's first draws among three fair twins.
#include "statistics/backtest/BlindTest.h"

#include <gtest/gtest.h>

#include <set>

#include "statistics/TwinHistory.h"

namespace kelvask {
namespace {

DrawHistory TwinOf(std::uint64_t seed, int draws) {
  DrawHistory history;
  std::string problem;
  EXPECT_TRUE(DrawHistory::FromArchive(TwinArchive(seed, draws), history, problem)) << problem;
  return history;
}

TEST(BlindSet, TheOlderSetEndsBeforeTheNewestDrawsAndHidesTheRealOnesFirstDraws) {
  const struct {
    const char* Name;
    DrawHistory History;
  } cases[] = {{"built-in", DrawHistory::Builtin()}, {"416 draws", TwinOf(3, 416)}, {"900 draws", TwinOf(8, 900)}};
  for (const auto& c : cases) {
    const int total = c.History.TotalDraws();
    std::set<int> ends;
    for (std::uint64_t seed = 0; seed < 24; ++seed) {
      const OlderBlindSet older = MakeOlderBlindSet(c.History, seed);
      ASSERT_EQ(older.Entries.size(), 4u) << c.Name << ", seed " << seed;
      // Its newest draw lies before the 208 newest of the whole history.
      EXPECT_GE(older.Draws, kRingSize) << c.Name << ", seed " << seed;
      EXPECT_LE(older.Draws, total - kRingSize) << c.Name << ", seed " << seed;
      ends.insert(older.Draws);
      int real = 0;
      for (std::size_t i = 0; i < 4; ++i) {
        const BlindEntry& entry = older.Entries[i];
        EXPECT_EQ(entry.Letter, static_cast<char>('A' + i));
        ASSERT_EQ(entry.History.TotalDraws(), older.Draws) << c.Name << ", seed " << seed << ", " << entry.Letter;
        const std::vector<DrawRecord> first(c.History.Archive().begin(), c.History.Archive().begin() + older.Draws);
        EXPECT_EQ(entry.History.Archive() == first, entry.Real) << c.Name << ", seed " << seed << ", " << entry.Letter;
        real += entry.Real ? 1 : 0;
      }
      EXPECT_EQ(real, 1) << c.Name << ", seed " << seed;
      // The seed alone fixes the set.
      const OlderBlindSet again = MakeOlderBlindSet(c.History, seed);
      EXPECT_EQ(again.Draws, older.Draws);
      for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(again.Entries[i].What, older.Entries[i].What);
    }
    // Where there is room, the seed moves the end.
    if (total - 2 * kRingSize >= 8) {
      EXPECT_GT(ends.size(), 1u) << c.Name;
    }
  }
}

TEST(BlindSet, AHistoryTooShortForTwoStretchesGetsNoOlderSet) {
  const OlderBlindSet older = MakeOlderBlindSet(TwinOf(3, kOlderBlindMinimum - 1), 1);
  EXPECT_EQ(older.Draws, 0);
  EXPECT_TRUE(older.Entries.empty());
}

}  // namespace
}  // namespace kelvask
