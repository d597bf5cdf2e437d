#include "history/DrawLines.h"

#include <gtest/gtest.h>

#include "history/ChangeJournal.h"
#include "history/DrawCsv.h"
#include "tests/HandMadeHistory.h"

namespace kelvask {
namespace {

// The journal keeps, for each draw an import touched, the line of the file that gave it, and
// for any other draw the line its change names; the lines may be given in any order.
TEST(DrawLines, TheJournalKeepsTheLineOfEachImportedDraw) {
  const std::vector<DrawChange> draws = {{3, MakeDraw(1, 2, 3, 4, 5), MakeDraw(1, 2, 3, 4, 6), 0},
                                         {454, MakeDraw(8, 15, 16, 23, 25), MakeDraw(8, 15, 16, 23, 26), 11},
                                         {455, std::nullopt, MakeDraw(7, 8, 9, 10, 11), 0},
                                         {456, std::nullopt, MakeDraw(7, 8, 9, 10, 12), 0}};
  struct Case {
    const char* Name;
    DrawLines Lines;
    std::vector<int> Kept;  // the line stored with each of `draws`
  };
  const Case cases[] = {
      {"in draw order", {{3, 2}, {455, 3}, {456, 4}}, {2, 11, 3, 4}},
      {"in any order", {{456, 4}, {3, 2}, {455, 3}}, {2, 11, 3, 4}},
      {"a draw named twice keeps its first line", {{455, 3}, {3, 2}, {455, 9}}, {2, 11, 3, 0}},
      {"lines of untouched draws", {{1, 5}, {200, 6}, {455, 7}, {9000, 8}}, {0, 11, 7, 0}},
      {"none", {}, {0, 11, 0, 0}},
  };
  for (const auto& c : cases) {
    const ChangeNote note(ChangeKind::Import, "results.csv", c.Lines);
    std::vector<DrawChange> back;
    ASSERT_TRUE(UnpackedDrawChanges(PackedDrawChanges(draws, note.Lines), back)) << c.Name;
    ASSERT_EQ(back.size(), draws.size()) << c.Name;
    for (std::size_t i = 0; i < draws.size(); ++i) {
      EXPECT_EQ(back[i].Line, c.Kept[i]) << c.Name << ", draw " << draws[i].Draw;
      EXPECT_EQ(back[i].Before, draws[i].Before) << c.Name;
      EXPECT_EQ(back[i].After, draws[i].After) << c.Name;
    }
  }
}

TEST(DrawLines, DrawsAskedForOutOfOrderAreFoundAll) {
  const DrawLines lines = {{2, 20}, {5, 50}, {9, 90}};
  DrawLineFinder finder(lines);
  const std::pair<int, std::optional<int>> asks[] = {{5, 50}, {5, 50}, {2, 20}, {3, {}}, {9, 90},
                                                     {1, {}}, {10, {}}, {9, 90}, {2, 20}};
  for (const auto& [draw, line] : asks) EXPECT_EQ(finder.LineOf(draw), line) << draw;
}

// An import names each draw once, with the line of its first row, however the rows are ordered.
TEST(DrawLines, AnImportNamesEachDrawByItsFirstRow) {
  const std::string text =
      "draw,date,n1,n2,n3,n4,n5\n"
      "456,1997-02-22,3,4,5,6,7\n"
      "455,1997-02-19,30,2,17,9,1\n"
      "454,1997-02-17,8,15,16,23,25\n"
      "455,1997-02-19,1,2,9,17,30\n";
  const auto plan = PlanImport(DrawHistory::Builtin().Archive(), text);
  ASSERT_TRUE(plan.Errors.empty()) << plan.Errors.front();
  EXPECT_EQ(plan.Lines, (DrawLines{{454, 4}, {455, 3}, {456, 2}}));
}

}  // namespace
}  // namespace kelvask
