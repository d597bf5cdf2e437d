/*
 * Checks the table of skips, the runs of draws between one number's appearances, that CountSkips
 * builds for a window ending at a given draw. Hand-made archives fix the edge cases, and the
 * built-in history supplies one known table and the totals. The overload that takes a DrawHistory
 * is held to the one that walks the plain archive, also after the history has changed.
 */
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <set>

#include "analyses/SkipCounts.h"
#include "history/DrawHistory.h"

namespace kelvask {
namespace {

constexpr int kTested = 7;

// `length` draws; number 7 is drawn exactly at the given indexes.
std::vector<DrawRecord> HistoryWith(int length, const std::set<int>& appearances) {
  std::vector<DrawRecord> archive(static_cast<std::size_t>(length), DrawRecord{{31, 32, 33, 34, 35}});
  for (int i : appearances) archive[static_cast<std::size_t>(i)] = DrawRecord{{kTested, 31, 32, 33, 34}};
  return archive;
}

struct SkipCase {
  const char* Name;
  int Length;
  std::set<int> Appearances;
  int N;
  std::map<int, int> Expected;  // non-zero cells
};

// An appearance at draw a after one at p is a skip of a - p - 1, counted when a is in the window
// even if p lies before it. With 455 draws, window 13 covers draws 442 to 454: appearances at 440,
// 445 and 450 give 445 - 440 - 1 = 4, 450 - 445 - 1 = 4 and an open skip of 454 - 450 = 4. Without
// an earlier appearance the skip starts at draw 0; lengths above 99 go into cell 99.
const SkipCase kCases[] = {
    {"never drawn: one open skip of every draw", 20, {}, 13, {{20, 1}}},
    {"never drawn in a long history: the last cell", 455, {}, 208, {{99, 1}}},
    {"drawn in every draw: only the window's skips of 0", 20,
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, 13, {{0, 13}}},
    {"drawn in every draw since the first one", 20,
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, kSinceFirstDraw, {{0, 20}}},
    {"a skip longer than the last cell, begun before the window", 161, {0, 150}, 13, {{99, 1}, {10, 1}}},
    {"skips of exactly 98 and 99 land in different cells", 300, {98, 198}, 208, {{98, 1}, {99, 2}}},
    {"window 13 at 440, 445, 450: three skips of 4", 455, {440, 445, 450}, 13, {{4, 3}}},
    {"two consecutive draws inside the window add a skip of 0", 455, {440, 449, 450}, 13,
     {{8, 1}, {0, 1}, {4, 1}}},
    {"drawn in the newest draw: no open skip", 455, {432, 454}, 13, {{21, 1}}},
    {"drawn in draw 0 counts since the first draw", 10, {0, 5}, kSinceFirstDraw, {{0, 1}, {4, 2}}},
    {"the first appearance's skip counts from draw 0", 455, {300, 454}, kSinceFirstDraw, {{99, 2}}},
    {"an appearance just outside window 208 is not counted", 455, {246, 247}, 208, {{0, 1}, {99, 1}}},
};

TEST(SkipCounts, HandMadeHistories) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    const auto archive = HistoryWith(c.Length, c.Appearances);
    const SkipCountTable counts = CountSkips(archive, c.Length - 1, c.N, kTested);
    SkipCountTable expected{};
    for (auto [cell, count] : c.Expected) expected[static_cast<std::size_t>(cell)] = count;
    EXPECT_EQ(counts, expected);
    // A history (208 draws at least) gives the same table from what it keeps.
    DrawHistory history;
    std::string problem;
    // Archives of 10, 20 and 161 draws are too short to become a history, so those cases check the
    // plain archive only.
    if (!DrawHistory::FromArchive(archive, history, problem)) continue;
    EXPECT_EQ(CountSkips(history, c.Length - 1, c.N, kTested), expected) << "from the history";
  }
}

TEST(SkipCounts, WindowLengthsByDrawsToTest) {
  const int expected[] = {208, 104, 52, 26, 13, kSinceFirstDraw};
  for (int d = 1; d <= 6; ++d) EXPECT_EQ(SkipWindowLength(d), expected[d - 1]) << "DrawsToTest " << d;
}

TEST(SkipCounts, BuiltinNumber23OverTheLast13Draws) {
  const auto history = DrawHistory::Builtin();
  const SkipCountTable counts = CountSkips(history.Archive(), 454, 13, 23);
  SkipCountTable expected{};
  expected[0] = expected[1] = expected[3] = expected[14] = 1;
  EXPECT_EQ(counts, expected);
}

// Every appearance in the window adds one count, and the open skip one more when the
// newest draw lacks the number; window 6 covers every draw, the first one included.
TEST(SkipCounts, BuiltinCountsAddUpToAppearancesInEveryWindow) {
  const auto history = DrawHistory::Builtin();
  const int last = history.TotalDraws() - 1;
  for (int d = 1; d <= 6; ++d) {
    // Window 6 has no fixed length to subtract, so its start is set to 0; window 1 starts at 455 -
    // 208 = 247.
    const int first = d == 6 ? 0 : last + 1 - SkipWindowLength(d);
    for (int t = 1; t <= 35; ++t) {
      int appearances = 0;
      for (int i = first; i <= last; ++i) appearances += history.Archive(i).Contains(t) ? 1 : 0;
      const int open = history.Archive(last).Contains(t) ? 0 : 1;
      const SkipCountTable counts = CountSkips(history.Archive(), last, SkipWindowLength(d), t);
      EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), appearances + open)
          << "DrawsToTest " << d << ", number " << t;
    }
  }
}

// The table from the history's appearances equals the walk from draw 0, for every number, every
// window and several ends of the archive, after appends and corrections too.
TEST(SkipCounts, FromTheHistoryEqualsTheWalkFromTheFirstDraw) {
  auto history = DrawHistory::Builtin();
  for (int i = 0; i < 40; ++i) {
    // A first number of 1 to 30 and a last of 34 or 35 keep the draw ascending and free of
    // repeats.
    DrawRecord draw{{static_cast<std::uint8_t>(1 + i % 30), 31, 32, 33, static_cast<std::uint8_t>(34 + i % 2)}};
    // Row 209 appends, rows 1 to 208 correct: ten corrections and thirty appends turn 455 draws
    // into 485.
    ASSERT_TRUE(history.CommitDraw(i % 4 == 0 ? 1 + (i * 37) % 208 : 209, draw).Stored);
  }
  const int total = history.TotalDraws();
  // Ends 0 and 6 leave fewer draws than even window 13 asks for, and 207 fills window 208 exactly.
  // At an end before the newest draw, later appearances must not count.
  for (int last : {0, 6, 207, total - 100, total - 1})
    for (int d = 1; d <= 6; ++d)
      for (int t = 1; t <= 35; ++t)
        EXPECT_EQ(CountSkips(history, last, SkipWindowLength(d), t),
                  CountSkips(history.Archive(), last, SkipWindowLength(d), t))
            << "last " << last << ", DrawsToTest " << d << ", number " << t;
}

}  // namespace
}  // namespace kelvask
