#include <gtest/gtest.h>

#include <set>

#include "analyses/SkipCounts.h"
#include "support/ShellFixture.h"

namespace kelvask {
namespace {

// Number DN and UP are buttons; the other commands are menu items.
bool IsButton(CommandId id) { return id == CommandId::NumberDown || id == CommandId::NumberUp; }

using CellSet = std::set<int>;

bool AnyPixel(const Canvas& s, int left, int top, int right, int bottom, Colour colour) {
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (s.Is(x, y, colour)) return true;
  return false;
}

// The cells 0..99 of the table that show a count.
CellSet ShownCells(const Canvas& s) {
  CellSet cells;
  for (int r = 0; r <= 9; ++r)
    for (int c = 0; c <= 9; ++c)
      if (AnyPixel(s, 40 * c + 147, 30 * r + 70, 40 * c + 172, 30 * r + 86, Colour::Purple)) cells.insert(10 * r + c);
  return cells;
}

// 300 draws; number 7 only in the very first one.
DrawHistory SevenOnlyInDrawZero() {
  std::vector<DrawRecord> archive(300, DrawRecord{{31, 32, 33, 34, 35}});
  archive[0] = DrawRecord{{7, 31, 32, 33, 34}};
  DrawHistory history;
  std::string problem;
  EXPECT_TRUE(DrawHistory::FromArchive(std::move(archive), history, problem)) << problem;
  return history;
}

TEST(SkippingWindow, Builtin23OverTheLast13Draws) {
  ShellFixture f;
  f.app.State.TestedNumber = 23;
  TWindow& w = f.OpenFromMain(CommandId::OpenSkipping);
  f.host.ChooseMenuItem(w, CommandId::TestLast13);
  EXPECT_EQ(ShownCells(w.Surface()), (CellSet{0, 1, 3, 14}));
}

// "Since April 11, 1992" covers the first draw too: an appearance there is a skip of 0.
TEST(SkippingWindow, SinceTheFirstDrawCountsDrawZero) {
  ShellFixture f(SevenOnlyInDrawZero());
  f.app.State.TestedNumber = 7;
  TWindow& w = f.OpenFromMain(CommandId::OpenSkipping);
  EXPECT_EQ(ShownCells(w.Surface()), (CellSet{99})) << "window 208: only the open skip";
  f.host.ChooseMenuItem(w, CommandId::TestAllDraws);
  EXPECT_EQ(ShownCells(w.Surface()), (CellSet{0, 99}));
}

TEST(SkippingWindow, NumberAndWindowCommandsRedrawTheTableAtOnce) {
  const CommandId commands[] = {CommandId::NumberDown, CommandId::NumberUp, TestedNumberCommand(17),
                                CommandId::TestAllDraws, CommandId::TestLast208};
  for (CommandId command : commands) {
    SCOPED_TRACE(IdValue(command));
    ShellFixture f;
    f.app.State.TestedNumber = 23;
    TWindow& w = f.OpenFromMain(CommandId::OpenSkipping);
    f.host.ChooseMenuItem(w, CommandId::TestLast13);
    const CellSet before = ShownCells(w.Surface());
    const int presents = f.host.PresentCount();
    if (IsButton(command)) f.host.ClickButton(w, command, /*idle=*/false);
    else f.host.ChooseMenuItem(w, command, /*idle=*/false);
    EXPECT_FALSE(f.host.RepaintWaiting());
    EXPECT_FALSE(w.RepaintPending());
    EXPECT_EQ(f.host.PresentCount(), presents + 1);
    // The table drawn at once is the one a window opened in the new state paints.
    ShellFixture fresh;
    fresh.app.State.TestedNumber = f.app.State.TestedNumber;
    TWindow& opened = fresh.OpenFromMain(CommandId::OpenSkipping);
    fresh.host.ChooseMenuItem(opened, kDrawsToTestItems[static_cast<std::size_t>(f.app.State.DrawsToTest - 1)]);
    EXPECT_NE(ShownCells(w.Surface()), before);
    EXPECT_EQ(ShownCells(w.Surface()), ShownCells(opened.Surface()));
  }
}

TEST(SkippingWindow, TheSameNumberCommandRepaintsTheRegressionWindow) {
  ShellFixture f;
  TWindow& w = f.OpenFromMain(CommandId::OpenRegression);
  f.host.ChooseMenuItem(w, TestedNumberCommand(17), /*idle=*/false);
  EXPECT_TRUE(w.RepaintPending());
}

// The total of window 6 stands in yellow left of the caption; the next window's ten blanks erase it.
TEST(SkippingWindow, TheDrawCountOfWindowSixIsErasedByTheNext) {
  ShellFixture f;
  TWindow& w = f.OpenFromMain(CommandId::OpenSkipping);
  EXPECT_FALSE(AnyPixel(w.Surface(), 200, 7, 240, 23, Colour::Yellow));
  f.host.ChooseMenuItem(w, CommandId::TestAllDraws);
  EXPECT_TRUE(AnyPixel(w.Surface(), 200, 7, 240, 23, Colour::Yellow));
  f.host.ChooseMenuItem(w, CommandId::TestLast26);
  EXPECT_FALSE(AnyPixel(w.Surface(), 200, 7, 240, 23, Colour::Yellow));
  EXPECT_TRUE(AnyPixel(w.Surface(), 240, 7, 500, 23, Colour::Blue));
}

// After any run of number and window changes the window looks exactly as if it had just
// been opened in that state: no stroke of an older count, caption or number survives.
TEST(SkippingWindow, ChangesLeaveNoTraceOfTheOldTable) {
  ShellFixture f;
  f.app.State.TestedNumber = 23;
  TWindow& w = f.OpenFromMain(CommandId::OpenSkipping);
  const CommandId steps[] = {CommandId::TestAllDraws, CommandId::TestLast208, CommandId::TestLast13,
                             TestedNumberCommand(35), CommandId::NumberUp,    CommandId::TestLast104,
                             CommandId::TestAllDraws, CommandId::NumberDown,  CommandId::TestLast52};
  for (CommandId command : steps) {
    SCOPED_TRACE(IdValue(command));
    if (IsButton(command)) f.host.ClickButton(w, command);
    else f.host.ChooseMenuItem(w, command);
    ShellFixture fresh;
    fresh.app.State.TestedNumber = f.app.State.TestedNumber;
    TWindow& other = fresh.OpenFromMain(CommandId::OpenSkipping);
    if (f.app.State.DrawsToTest != 1) {
      // The fresh window's first picture is of window 1; paint it over in the wanted one.
      fresh.app.State.DrawsToTest = f.app.State.DrawsToTest;
      other.PaintPass(PassKind::Paint, true);
    }
    EXPECT_EQ(w.Surface().Pixels(), other.Surface().Pixels());
  }
}

TEST(SkippingWindow, TheTableOperationsInOrder) {
  ShellFixture f;
  f.app.State.TestedNumber = 23;
  TWindow& w = f.OpenFromMain(CommandId::OpenSkipping);
  f.host.ChooseMenuItem(w, CommandId::TestLast13);
  std::vector<std::string> trace;
  w.Surface().SetTrace(&trace);
  f.host.ChooseMenuItem(w, CommandId::TestAllDraws);
  w.Surface().SetTrace(nullptr);
  // The pass, the number, 100 erases and 18 counts, the caption and the draw count.
  ASSERT_EQ(trace.size(), 1u + 3u + 100u + 18u + 3u + 2u);
  EXPECT_EQ(std::vector<std::string>(trace.begin(), trace.begin() + 6),
            (std::vector<std::string>{"Pass immediate", "TextColour Yellow", "PutText 610 7 4 \"23  \"",
                                      "TextColour Purple", "FillBox 147 73 172 83 1 LightGray",
                                      "PutText 147 70 3 \" 11\""}));
  EXPECT_EQ(std::vector<std::string>(trace.end() - 5, trace.end()),
            (std::vector<std::string>{"TextColour Blue", "PutText 200 7 10 \"          \"",
                                      "PutText 240 7 28 \"  Draws since April 11, 1992\"", "TextColour Yellow",
                                      "PutText 200 7 3 \"455\""}));
  EXPECT_EQ(trace[trace.size() - 6], "FillBox 507 343 532 353 1 LightGray") << "the last cell, 99 or more";
}

TEST(SkippingWindow, PaintDrawsTheGrid) {
  ShellFixture f;
  const Canvas& s = f.OpenFromMain(CommandId::OpenSkipping).Surface();
  EXPECT_TRUE(s.Is(1, 200, Colour::Red));
  EXPECT_TRUE(s.Is(300, 32, Colour::Red));   // the 5-pixel border about y 32
  EXPECT_TRUE(s.Is(300, 34, Colour::Red));
  EXPECT_TRUE(s.Is(98, 200, Colour::Red));
  EXPECT_TRUE(s.Is(539, 200, Colour::Red));
  EXPECT_TRUE(s.Is(300, 93, Colour::Blue));  // the line above row 1
  EXPECT_TRUE(s.Is(179, 200, Colour::Blue));  // the line right of column 0
  EXPECT_TRUE(AnyPixel(s, 156, 40, 166, 56, Colour::Black));  // heading "0"
  EXPECT_TRUE(AnyPixel(s, 111, 340, 130, 356, Colour::Black));  // heading "90"
  EXPECT_TRUE(AnyPixel(s, 500, 7, 600, 23, Colour::Navy));
  EXPECT_TRUE(AnyPixel(s, 610, 7, 630, 23, Colour::Yellow));
  EXPECT_TRUE(AnyPixel(s, 240, 7, 500, 23, Colour::Blue));
}

}  // namespace
}  // namespace kelvask
