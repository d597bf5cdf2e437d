/*
 * Checks the store that keeps the draws in three tables at once: the archive of all draws, a ring
 * of 208 slots, and the recent rows 1 to 208 with an empty row 209 for the next draw. A commit to
 * row 209 appends a draw, and a commit to a lower row corrects the draw shown there; either must
 * leave the three tables in agreement. The cases start from the built-in 455 draws or from a
 * made-up archive of a chosen length, commit, and then compare the tables with each other, with a
 * snapshot taken before, or with a store rebuilt from the archive.
 */
#include "history/DrawHistory.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <set>
#include <sstream>

#include "tests/HandMadeHistory.h"

namespace kelvask {
namespace {

// The first `count` five-number sets in lexicographic order: valid and all different.
std::vector<DrawRecord> DistinctDraws(int count) {
  // The last number moves fastest: 1 2 3 4 5 up to 1 2 3 4 35, then 1 2 3 5 6. Each loop's upper
  // bound leaves room for the larger numbers still to come.
  std::vector<DrawRecord> draws;
  for (int a = 1; a <= 31; ++a)
    for (int b = a + 1; b <= 32; ++b)
      for (int c = b + 1; c <= 33; ++c)
        for (int d = c + 1; d <= 34; ++d)
          for (int e = d + 1; e <= 35; ++e) {
            // Tested before the push, so a count of 0 gives an empty list.
            if (static_cast<int>(draws.size()) == count) return draws;
            draws.push_back(MakeDraw(a, b, c, d, e));
          }
  // Reached only for a count of 324632 or more, the number of five-number sets from 35.
  return draws;
}

// The count must lie within 208 to 14281, which FromArchive accepts. Otherwise the expectation
// fails and the store returned is still the empty one.
DrawHistory HistoryOf(int count) {
  DrawHistory history;
  std::string problem;
  EXPECT_TRUE(DrawHistory::FromArchive(DistinctDraws(count), history, problem)) << problem;
  return history;
}

// The store's invariants, checked here independently of the store's own checker.
void ExpectConsistent(const DrawHistory& h) {
  // The position runs from 1 to 208 and is never 0, so a full ring is position 208 and not the
  // start of another wrap: 455 draws are 2 * 208 + 39, and 416 are 1 * 208 + 208. A failed ASSERT
  // leaves only this helper; the calling test goes on.
  ASSERT_GE(h.RingPos(), 1);
  ASSERT_LE(h.RingPos(), 208);
  ASSERT_EQ(h.TotalDraws(), h.RingWraps() * 208 + h.RingPos());
  ASSERT_EQ(static_cast<int>(h.Archive().size()), h.TotalDraws());
  // Draw d belongs in slot d % 208 + 1, whatever the total: draw 454 gives 38 + 1, slot 39. Only
  // the newest 208 draws are still in the ring.
  for (int d = h.TotalDraws() - 208; d < h.TotalDraws(); ++d)
    ASSERT_EQ(h.Ring(d % 208 + 1), h.Archive(d)) << "draw " << d;
  // Row 1 is the oldest of the 208 newest draws and row 208 the newest: with 455 draws, row 1 is
  // draw 455 - 209 + 1 = 247.
  for (int r = 1; r <= 208; ++r) ASSERT_EQ(h.Recent(r), h.Archive(h.TotalDraws() - 209 + r)) << "row " << r;
  ASSERT_EQ(h.Recent(209), MakeDraw(0, 0, 0, 0, 0));
  for (const auto& record : h.Archive()) ASSERT_EQ(DrawRecordProblem(record), "");
  ASSERT_EQ(h.InvariantProblem(), "");
}

// Everything a commit could touch, to show that a refused commit touched nothing.
struct Snapshot {
  // The version is left out, so two stores loaded separately can still compare equal when their
  // tables match.
  std::vector<DrawRecord> Archive, Ring, Recent;
  int RingPos, RingWraps, TotalDraws;
  explicit Snapshot(const DrawHistory& h)
      : Archive(h.Archive()), RingPos(h.RingPos()), RingWraps(h.RingWraps()), TotalDraws(h.TotalDraws()) {
    // Slots and rows count from 1 but the vectors from 0, so slot s is kept at s - 1. Row 209 is
    // copied too, to show that it stays empty.
    for (int s = 1; s <= 208; ++s) Ring.push_back(h.Ring(s));
    for (int r = 1; r <= 209; ++r) Recent.push_back(h.Recent(r));
  }
  // Compares member by member, so a member added later takes part without a change here.
  bool operator==(const Snapshot&) const = default;
};

// The quick question and the one that names the fault agree on every record made of the
// numbers at and around the edges of 1..35, in every order and with every repeat.
TEST(DrawRecordValidity, TheQuickAnswerAgreesWithTheNamedFault) {
  // Eight values in five places make 32768 records.
  constexpr std::uint8_t kNumbers[] = {0, 1, 2, 17, 34, 35, 36, 255};
  DrawRecord record;
  int valid = 0;
  // A lambda cannot call itself by name, so it is handed itself as an argument. It returns void
  // because the ASSERT macros leave a function with a plain return.
  const auto fill = [&](auto& self, std::size_t at) -> void {
    if (at == 5) {
      ASSERT_EQ(record.IsValid(), DrawRecordProblem(record).empty()) << DrawNumbersText(record);
      valid += record.IsValid() ? 1 : 0;
      return;
    }
    // Each level overwrites only its own place, so nothing needs resetting between values, and all
    // five places are set by the time the record is checked.
    for (const auto n : kNumbers) {
      record.Numbers[at] = n;
      self(self, at + 1);
    }
  };
  fill(fill, 0);
  EXPECT_EQ(valid, 1);  // 1 2 17 34 35, the only five of them in 1..35
}

TEST(DrawHistory, BuiltinArchiveIsTheDataFile) {
  // The folder is a macro that must expand to a string literal, since it is joined to the path by
  // the compiler.
  std::ifstream file(KELVASK_SOURCE_DIR "/resources/builtin-draws.txt");
  ASSERT_TRUE(file);
  const auto history = DrawHistory::Builtin();
  std::string line;
  int d = 0;
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    int a, b, c, e, f;
    ASSERT_TRUE(fields >> a >> b >> c >> e >> f) << "line " << d + 1;
    // Stops before the archive is asked for a draw it lacks, should the file have more lines than
    // the store has draws.
    ASSERT_LT(d, history.TotalDraws());
    EXPECT_EQ(history.Archive(d), MakeDraw(a, b, c, e, f)) << "draw " << d;
    ++d;
  }
  EXPECT_EQ(d, 455);
  EXPECT_EQ(history.TotalDraws(), 455);
}

TEST(DrawHistory, BuiltinTablesHoldTheDocumentedRows) {
  const auto h = DrawHistory::Builtin();
  EXPECT_EQ(h.RingPos(), 39);
  EXPECT_EQ(h.RingWraps(), 2);
  const std::pair<int, DrawRecord> archive[] = {
      {0, MakeDraw(5, 11, 12, 25, 30)},   {1, MakeDraw(4, 5, 8, 10, 33)},    {2, MakeDraw(14, 15, 25, 28, 35)},
      {3, MakeDraw(12, 17, 23, 28, 33)},  {4, MakeDraw(4, 7, 23, 26, 34)},   {5, MakeDraw(1, 26, 27, 29, 33)},
      {6, MakeDraw(2, 5, 14, 25, 32)},    {7, MakeDraw(7, 8, 20, 30, 35)},   {8, MakeDraw(10, 12, 14, 16, 18)},
      {9, MakeDraw(8, 10, 13, 17, 27)},   {445, MakeDraw(4, 6, 9, 12, 16)},  {446, MakeDraw(2, 3, 4, 5, 21)},
      {447, MakeDraw(8, 23, 27, 34, 35)}, {448, MakeDraw(5, 11, 16, 30, 34)}, {449, MakeDraw(4, 13, 18, 23, 28)},
      {450, MakeDraw(8, 18, 22, 27, 28)}, {451, MakeDraw(4, 9, 18, 32, 34)}, {452, MakeDraw(2, 3, 20, 32, 34)},
      {453, MakeDraw(9, 12, 23, 29, 35)}, {454, MakeDraw(8, 15, 16, 23, 25)},
  };
  for (const auto& [d, numbers] : archive) EXPECT_EQ(h.Archive(d), numbers) << "draw " << d;
  // Slot 1 holds draw 416, the first of the third round, and slot 39 the newest, 454. Slot 40 is
  // not yet overwritten and still holds the oldest draw kept, 247, which is why it equals recent
  // row 1; slot 208 and recent row 169 are both draw 415.
  EXPECT_EQ(h.Ring(1), MakeDraw(6, 9, 13, 14, 32));
  EXPECT_EQ(h.Ring(39), MakeDraw(8, 15, 16, 23, 25));
  EXPECT_EQ(h.Ring(40), MakeDraw(3, 6, 7, 21, 22));
  EXPECT_EQ(h.Ring(208), MakeDraw(2, 9, 13, 18, 24));
  EXPECT_EQ(h.Recent(1), MakeDraw(3, 6, 7, 21, 22));
  EXPECT_EQ(h.Recent(169), MakeDraw(2, 9, 13, 18, 24));
  EXPECT_EQ(h.Recent(208), MakeDraw(8, 15, 16, 23, 25));
  EXPECT_TRUE(h.Recent(209).IsEmpty());
  ExpectConsistent(h);

  // No two built-in draws have the same five numbers: insert reports false for a set already
  // there.
  std::set<std::array<std::uint8_t, 5>> seen;
  for (int d = 0; d < h.TotalDraws(); ++d) EXPECT_TRUE(seen.insert(h.Archive(d).Numbers).second) << "draw " << d;
}

TEST(DrawHistory, WindowTables) {
  EXPECT_EQ(WindowStart, (std::array<int, 7>{0, 1, 105, 157, 183, 196, 209}));
  EXPECT_EQ(WindowLength, (std::array<int, 6>{0, 208, 104, 52, 26, 13}));
  // Each window ends at row 208, so its first row is 209 less its length: 104 draws start at row
  // 105, and 13 draws at row 196.
  for (std::size_t w = 1; w <= 5; ++w) EXPECT_EQ(WindowStart[w], 209 - WindowLength[w]);
}

TEST(DrawHistory, AppendToTheBuiltinHistory) {
  auto h = DrawHistory::Builtin();
  const auto former = Snapshot(h);
  const auto draw = MakeDraw(1, 2, 3, 4, 5);
  ASSERT_TRUE(h.CommitDraw(209, draw).Stored);
  EXPECT_EQ(h.TotalDraws(), 456);
  EXPECT_EQ(h.RingPos(), 40);
  EXPECT_EQ(h.RingWraps(), 2);
  EXPECT_EQ(h.Archive(455), draw);
  EXPECT_EQ(h.Ring(40), draw);
  // With 456 draws the oldest recent one is 456 - 208 = 248; draw 247 has left the recent rows but
  // stays in the archive.
  EXPECT_EQ(h.Recent(1), h.Archive(248));
  EXPECT_EQ(h.Recent(208), draw);
  // The vector index r - 1 is former row r, so this says that each row moved up by one.
  for (int r = 2; r <= 208; ++r) EXPECT_EQ(h.Recent(r - 1), former.Recent[static_cast<std::size_t>(r - 1)]) << r;
  ExpectConsistent(h);
}

TEST(DrawHistory, AppendAtTheLastRingSlotWrapsTheRing) {
  // Both totals fill the ring exactly. From 416 the next draw must go to slot 1 and raise the
  // wraps from 1 to 2, since 2 * 208 + 1 = 417.
  for (int total : {208, 416}) {
    auto h = HistoryOf(total);
    ASSERT_EQ(h.RingPos(), 208);
    ASSERT_EQ(h.RingWraps(), total / 208 - 1);
    const auto draw = MakeDraw(31, 32, 33, 34, 35);
    ASSERT_TRUE(h.CommitDraw(209, draw).Stored);
    EXPECT_EQ(h.RingPos(), 1);
    EXPECT_EQ(h.RingWraps(), total / 208);
    EXPECT_EQ(h.TotalDraws(), total + 1);
    EXPECT_EQ(h.Ring(1), draw);
    EXPECT_EQ(h.Recent(208), draw);
    EXPECT_EQ(h.Recent(1), h.Archive(total - 207));
    ExpectConsistent(h);
  }
}

TEST(DrawHistory, CorrectionsOfTheOldestAndNewestRow) {
  struct Case {
    int Total, Row, Draw, Slot;
  };
  // The builtin ring's newest slot is 39; a 416-draw history's is 208, so row 1 sits in slot 1.
  const Case cases[] = {{455, 1, 247, 40}, {455, 208, 454, 39}, {416, 1, 208, 1}, {416, 208, 415, 208}};
  for (const auto& c : cases) {
    auto h = c.Total == 455 ? DrawHistory::Builtin() : HistoryOf(c.Total);
    // The snapshot is edited by hand in the three places the correction must reach. Comparing it
    // whole then shows that nothing else moved, neither another record nor the position, wraps or
    // total.
    auto expected = Snapshot(h);
    const auto draw = MakeDraw(3, 13, 23, 33, 35);
    ASSERT_TRUE(h.CommitDraw(c.Row, draw).Stored);
    expected.Archive[static_cast<std::size_t>(c.Draw)] = draw;
    expected.Ring[static_cast<std::size_t>(c.Slot - 1)] = draw;
    expected.Recent[static_cast<std::size_t>(c.Row - 1)] = draw;
    EXPECT_TRUE(Snapshot(h) == expected) << "total " << c.Total << " row " << c.Row;
    ExpectConsistent(h);
  }
}

TEST(DrawHistory, RefusedCommitsLeaveTheStoreAsItWas) {
  struct Case {
    int Row;
    DrawRecord Numbers;
    const char* Reason;
  };
  // Where a record has several faults the cases fix which one is named: five zeros are reported as
  // out of range, not as a repeat. Rows 1 and 100 show that corrections are held to the same rules
  // as new draws.
  const Case cases[] = {
      {0, MakeDraw(1, 2, 3, 4, 5), "row 0 is outside 1..209"},
      {210, MakeDraw(1, 2, 3, 4, 5), "row 210 is outside 1..209"},
      {-5, MakeDraw(1, 2, 3, 4, 5), "row -5 is outside 1..209"},
      {209, MakeDraw(0, 2, 3, 4, 5), "number 0 is outside 1..35"},
      {209, MakeDraw(0, 0, 0, 0, 0), "number 0 is outside 1..35"},
      {100, MakeDraw(1, 2, 3, 4, 36), "number 36 is outside 1..35"},
      {209, MakeDraw(1, 2, 2, 4, 5), "number 2 appears twice"},
      {1, MakeDraw(5, 4, 3, 2, 1), "numbers are not in ascending order"},
  };
  for (const auto& c : cases) {
    auto h = DrawHistory::Builtin();
    const auto before = Snapshot(h);
    // The question alone must give the same reason as the refused commit; the snapshot was taken
    // before both, so it also shows that asking changes nothing.
    EXPECT_EQ(h.CommitProblem(c.Row, c.Numbers), c.Reason);
    const auto result = h.CommitDraw(c.Row, c.Numbers);
    EXPECT_FALSE(result.Stored);
    EXPECT_EQ(result.Reason, c.Reason);
    EXPECT_TRUE(Snapshot(h) == before) << c.Reason;
  }
}

TEST(DrawHistory, NoNewDrawAfterTheLastCalendarDate) {
  auto h = HistoryOf(14280);  // draws 0..14279
  // These numbers are already held by draw 30, as the made-up archive runs through 1 2 3 4 5 to 1
  // 2 3 4 35 first. A store accepts the same set for two draws.
  ASSERT_TRUE(h.CommitDraw(209, MakeDraw(1, 2, 3, 4, 35)).Stored);  // draw 14280, June 16, 2085
  ExpectConsistent(h);
  const auto before = Snapshot(h);
  const auto refused = h.CommitDraw(209, MakeDraw(1, 2, 3, 5, 35));
  EXPECT_FALSE(refused.Stored);
  EXPECT_NE(refused.Reason.find("index 14281"), std::string::npos) << refused.Reason;
  EXPECT_TRUE(Snapshot(h) == before);
  // Corrections of the existing draws stay possible.
  EXPECT_TRUE(h.CommitDraw(208, MakeDraw(1, 2, 3, 5, 35)).Stored);
  ExpectConsistent(h);
}

TEST(DrawHistory, AnEmptyStoreRefusesCommits) {
  DrawHistory h;
  // A store that was never loaded has no recent rows to correct and no draw for a new one to
  // follow, so both kinds of commit are refused.
  for (int row : {1, 208, 209}) EXPECT_FALSE(h.CommitDraw(row, MakeDraw(1, 2, 3, 4, 5)).Stored) << row;
  EXPECT_NE(h.InvariantProblem(), "");
}

// Many appends and corrections in a row; after each the tables agree, and rebuilding from the
// archive alone (as a restart does) gives the same ring and recent rows.
TEST(DrawHistory, LongCommitSequenceMatchesARebuild) {
  auto h = DrawHistory::Builtin();
  const auto extra = DistinctDraws(700);
  // The total goes from 455 to 1155, so the ring wraps three times on the way, at the 625th, 833rd
  // and 1041st draw.
  for (int i = 0; i < 700; ++i) {
    ASSERT_TRUE(h.CommitDraw(209, extra[static_cast<std::size_t>(i)]).Stored);
    if (i % 7 == 0) {
      // Takes sets from the far end of the list while the appends go forward, and moves the
      // corrected row with i, so corrections land all over the first rows.
      ASSERT_TRUE(h.CommitDraw(1 + i % 208, extra[static_cast<std::size_t>(699 - i)]).Stored);
    }
    ExpectConsistent(h);
    if (i % 50 != 0) continue;
    DrawHistory rebuilt;
    std::string problem;
    ASSERT_TRUE(DrawHistory::FromArchive(h.Archive(), rebuilt, problem)) << problem;
    ASSERT_TRUE(Snapshot(rebuilt) == Snapshot(h)) << "after " << i + 1 << " appends";
  }
  EXPECT_EQ(h.TotalDraws(), 1155);
}

// The prefix counts and appearances follow appends and corrections (a correction that keeps
// some numbers, swaps others, and one that changes nothing), and every commit moves the version.
TEST(DrawHistory, IndexFollowsEveryCommit) {
  auto h = DrawHistory::Builtin();
  const auto extra = DistinctDraws(300);
  // Starts with the version before any commit, so the first commit must move away from it as well.
  std::set<std::uint64_t> versions{h.Version()};
  for (int i = 0; i < 300; ++i) {
    const DrawRecord& draw = extra[static_cast<std::size_t>(i)];
    // One commit in three corrects a row and the others append: 100 corrections and 200 new draws.
    ASSERT_TRUE(h.CommitDraw(i % 3 == 0 ? 1 + i % 208 : 209, draw).Stored);
    if (i % 11 == 0) {
      ASSERT_TRUE(h.CommitDraw(208, h.Recent(208)).Stored);  // the same numbers again
    }
    EXPECT_TRUE(versions.insert(h.Version()).second) << "commit " << i << " kept a version";
    if (i % 10 != 0) continue;
    ASSERT_EQ(h.IndexProblem(), "") << "after commit " << i;
    // Counted afresh from the archive, indexed by the number itself; place 0 stays unused, as a
    // valid record holds no 0.
    std::array<int, 36> counted{};
    for (int d = 0; d < h.TotalDraws(); ++d)
      for (auto n : h.Archive(d).Numbers) ++counted[n];
    // The counts before draw index TotalDraws() cover all the draws stored.
    for (int n = 1; n <= 35; ++n) EXPECT_EQ(h.Index().CountsBefore(h.TotalDraws())[static_cast<std::size_t>(n)], counted[static_cast<std::size_t>(n)]);
  }
  DrawHistory other;
  std::string problem;
  ASSERT_TRUE(DrawHistory::FromArchive(h.Archive(), other, problem)) << problem;
  // The draws are the same, yet the versions must differ: a version tells states of loaded stores
  // apart and says nothing about equal contents.
  EXPECT_NE(other.Version(), h.Version()) << "a history loaded anew shares the version of another";
}

TEST(DrawHistory, FromArchiveRefusesWhatTheStoreCannotHold) {
  // The target starts as the built-in history, so the last check can tell an untouched store from
  // one emptied or half filled by a refusal.
  DrawHistory out = DrawHistory::Builtin();
  std::string problem;
  // 207 and 14282 are one below and one above the accepted lengths: fewer draws cannot fill the
  // ring, and more would run past the last calendar date.
  EXPECT_FALSE(DrawHistory::FromArchive(DistinctDraws(207), out, problem));
  EXPECT_NE(problem.find("207 draws"), std::string::npos) << problem;
  EXPECT_FALSE(DrawHistory::FromArchive(DistinctDraws(14282), out, problem));
  EXPECT_NE(problem.find("14282 draws"), std::string::npos) << problem;
  auto broken = DistinctDraws(300);
  // The length of 300 is acceptable, so the only ground for refusal is this one record, and the
  // message puts its draw index before the fault.
  broken[123] = MakeDraw(1, 2, 3, 4, 4);
  EXPECT_FALSE(DrawHistory::FromArchive(broken, out, problem));
  EXPECT_EQ(problem, "draw 123: number 4 appears twice");
  EXPECT_EQ(out.TotalDraws(), 455);  // a refused archive leaves the target alone
}

}  // namespace
}  // namespace kelvask
