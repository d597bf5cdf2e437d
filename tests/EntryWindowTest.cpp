#include "archive/EntryWindow.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "archive/EntrySlots.h"
#include "history/TextPadding.h"
#include "support/ArchiveHistories.h"
#include "support/ShellFixture.h"

namespace kelvask {
namespace {

// The centre of grid number n's cell.
std::pair<int, int> CellCentre(int n) {
  const EntryBox cell = EntryCellFrame(n);
  return {(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2};
}

// Left-clicks the grid cell of each number in turn.
void ClickNumbers(HeadlessHost& host, TWindow& entry, const std::vector<int>& numbers) {
  for (int n : numbers) {
    auto [x, y] = CellCentre(n);
    host.LeftClick(entry, x, y);
  }
}

struct Toggle {
  EntrySlots Before;
  int Number;
  EntrySlots After;
  bool Removed;
};

TEST(EntrySlots, ToggleEntryNumber) {
  constexpr Toggle cases[] = {
      {{0, 0, 0, 0, 0}, 20, {0, 0, 0, 0, 20}, false},
      {{0, 0, 0, 0, 20}, 3, {0, 0, 0, 3, 20}, false},
      {{5, 11, 12, 25, 30}, 11, {0, 5, 12, 25, 30}, true},
      {{0, 5, 12, 25, 30}, 7, {5, 7, 12, 25, 30}, false},
      {{5, 11, 12, 25, 30}, 7, {5, 11, 12, 25, 30}, false},  // a sixth number is ignored
      {{0, 0, 0, 0, 35}, 35, {0, 0, 0, 0, 0}, true},
      {{0, 0, 2, 9, 34}, 1, {0, 1, 2, 9, 34}, false},
  };
  for (const auto& c : cases) {
    EntrySlots slots = c.Before;
    EXPECT_EQ(ToggleEntryNumber(slots, c.Number), c.Removed) << c.Number;
    EXPECT_EQ(slots, c.After) << c.Number;
  }
}

TEST(EntrySlots, ToggleTwiceRestores) {
  for (const EntrySlots start : {EntrySlots{0, 0, 4, 17, 33}, EntrySlots{1, 2, 3, 4, 5}}) {
    for (int n = 1; n <= 35; ++n) {
      EntrySlots slots = start;
      ToggleEntryNumber(slots, n);
      if (slots == start) continue;  // a full entry ignores a sixth number
      ToggleEntryNumber(slots, n);
      EXPECT_EQ(slots, start) << n;
    }
  }
}

struct Hit {
  int X, Y;
  bool Passed;
  int Number;  // 0: none
};

TEST(EntrySlots, HitTestEdges) {
  constexpr Hit hits[] = {
      {74, 143, true, 1},   {114, 143, true, 1},  {115, 143, true, 8},   {278, 143, true, 29},
      {279, 143, true, 0},  {74, 178, true, 1},   {74, 179, true, 2},    {74, 374, true, 7},
      {74, 410, true, 7},   {278, 410, true, 35}, {74, 142, false, 0},   {74, 411, false, 0},
      {73, 200, false, 0},  {280, 200, false, 0}, {200, 300, true, 26},
  };
  for (const auto& h : hits) {
    EXPECT_EQ(EntryClickInGrid(h.X, h.Y), h.Passed) << h.X << "," << h.Y;
    if (h.Passed) {
      EXPECT_EQ(EntryGridNumber(h.X, h.Y).value_or(0), h.Number) << h.X << "," << h.Y;
    }
  }
  // The sentinel of a consumed click and the position set at construction name no number.
  EXPECT_FALSE(EntryGridNumber(1000, 200).has_value());
  EXPECT_FALSE(EntryGridNumber(0, 0).has_value());
}

TEST(EntrySlots, SlotTexts) {
  EXPECT_EQ(EntrySlotText(0), "  0 ");
  EXPECT_EQ(EntrySlotText(7), "  7 ");
  EXPECT_EQ(EntrySlotText(12), " 12 ");
}

struct ClickSequence {
  int Row;
  std::vector<int> Numbers;  // clicked in order, at the centre of their cells
  EntrySlots Slots;
  bool Invalid;
};

// Opens the entry window on a row of the built-in history.
TEntryWindow& OpenEntry(ShellFixture& f, int row) {
  TWindow& date = f.OpenFromMain(CommandId::OpenEntryDate);
  f.host.ClickButton(date, CommandId::LastEnteredDraw);
  for (int r = 208; r < row; ++r) f.host.ClickButton(date, CommandId::OneDrawAhead);
  for (int r = 208; r > row; --r) f.host.ClickButton(date, CommandId::OneDrawBack);
  f.host.ClickButton(date, CommandId::OpenSubWindow);
  return dynamic_cast<TEntryWindow&>(f.Active());
}

TEST(EntryWindow, ClickSequences) {
  // Row 209 is the draw still to be entered; draw 0 (5 11 12 25 30) is not among the last
  // 208 rows, so a history starting with it is used for the correction.
  const std::vector<ClickSequence> sequences = {
      {209, {}, {0, 0, 0, 0, 0}, true},
      {209, {20}, {0, 0, 0, 0, 20}, true},
      {209, {20, 3}, {0, 0, 0, 3, 20}, true},
      {209, {20, 3, 35, 1, 8}, {1, 3, 8, 20, 35}, false},
      {209, {20, 3, 35, 1, 8, 9}, {1, 3, 8, 20, 35}, false},
      {209, {20, 20}, {0, 0, 0, 0, 0}, true},
      {208, {}, {8, 15, 16, 23, 25}, false},
      {208, {15}, {0, 8, 16, 23, 25}, true},
      {208, {15, 7}, {7, 8, 16, 23, 25}, false},
      {208, {15, 15}, {8, 15, 16, 23, 25}, false},
  };
  for (const auto& s : sequences) {
    ShellFixture f;
    TEntryWindow& entry = OpenEntry(f, s.Row);
    ClickNumbers(f.host, entry, s.Numbers);
    EXPECT_EQ(entry.Slots(), s.Slots) << "row " << s.Row << ", " << s.Numbers.size() << " clicks";
    EXPECT_EQ(EntryComplete(entry.Slots()), !s.Invalid);
  }
}

TEST(EntryWindow, ClickOutsideTheGridAndRepaintToggleNothing) {
  ShellFixture f;
  TEntryWindow& entry = OpenEntry(f, 208);
  for (auto [x, y] : {std::pair{279, 200}, {73, 200}, {280, 200}, {100, 142}, {100, 411}, {500, 200}})
    f.host.LeftClick(entry, x, y);
  entry.PaintPass(PassKind::Paint, true);
  entry.RepaintClient();
  f.host.RunUntilIdle();
  EXPECT_EQ(entry.Slots(), (EntrySlots{8, 15, 16, 23, 25}));
}

TEST(EntryWindow, SaveWithAnEmptySlotDoesNothing) {
  ShellFixture f;
  TEntryWindow& entry = OpenEntry(f, 209);
  f.host.LeftClick(entry, 100, 200);
  f.host.ClickButton(entry, CommandId::SaveNewData);
  EXPECT_EQ(&f.Active(), &entry);
  EXPECT_EQ(f.app.State.ViewState, View::Entry);
  EXPECT_EQ(f.app.History().TotalDraws(), 455);
}

TEST(EntryWindow, SaveAppendsTheNewDrawAndReturns) {
  ShellFixture f;
  TEntryWindow& entry = OpenEntry(f, 209);
  ClickNumbers(f.host, entry, {2, 4, 6, 8, 10});
  f.host.ClickButton(entry, CommandId::SaveNewData);
  EXPECT_EQ(f.app.State.ViewState, View::EntryDate);
  EXPECT_EQ(f.Active().Title(), "Enter New or Change Old Data - Select Date");
  EXPECT_TRUE(f.Active().MenuItemEnabled(CommandId::EntryDateHelp));
  EXPECT_EQ(f.app.History().TotalDraws(), 456);
  EXPECT_EQ(f.app.History().Archive(455), (DrawRecord{{2, 4, 6, 8, 10}}));
  EXPECT_EQ(f.app.History().InvariantProblem(), "");
}

TEST(EntryWindow, ExitWithoutSavingStoresNothing) {
  ShellFixture f;
  TEntryWindow& entry = OpenEntry(f, 100);
  const DrawRecord before = f.app.History().Recent(100);
  auto [x, y] = CellCentre(before.Numbers[0]);
  f.host.LeftClick(entry, x, y);
  f.host.ClickButton(entry, CommandId::ExitToDateWindow);
  EXPECT_EQ(f.app.State.ViewState, View::EntryDate);
  EXPECT_EQ(f.app.History().Recent(100), before);
  EXPECT_EQ(f.app.State.EntryRow, 100);
  EXPECT_EQ(f.app.State.SelectedDraw, 455 - 209 + 100);
}

// Existing draw 8 15 16 23 25: clicking 15 erases its red frame at once and turns the
// message INVALID; clicking 7 frames 7 and makes it VALID again.
TEST(EntryWindow, ClicksRedrawFramesSlotsAndMessageAtOnce) {
  ShellFixture f;
  TEntryWindow& entry = OpenEntry(f, 208);
  const Canvas& c = entry.Surface();
  const auto frame15 = EntrySelectionFrame(15);
  const auto frame7 = EntrySelectionFrame(7);
  EXPECT_TRUE(c.Is(frame15.Left, (frame15.Top + frame15.Bottom) / 2, Colour::Red));
  EXPECT_TRUE(c.Is(frame7.Left, (frame7.Top + frame7.Bottom) / 2, Colour::LightGray));
  EXPECT_TRUE(c.Is(EntryCellFrame(15).Left, 160, Colour::Navy));
  EXPECT_TRUE(c.Is(52, 85, Colour::Red));  // slot box 1

  std::vector<std::string> trace;
  entry.Surface().SetTrace(&trace);
  auto [x15, y15] = CellCentre(15);
  f.host.LeftClick(entry, x15, y15, false);
  entry.Surface().SetTrace(nullptr);
  EXPECT_FALSE(entry.RepaintPending());
  EXPECT_TRUE(c.Is(frame15.Left, (frame15.Top + frame15.Bottom) / 2, Colour::LightGray));
  // One immediate pass: 15's red frame is drawn over in LightGray before anything else, and
  // is not drawn again; the verdict comes last.
  ASSERT_GE(trace.size(), 3u);
  EXPECT_EQ(trace[0], "Pass immediate");
  EXPECT_EQ(trace[1], "DrawFrame 162 146 188 172 4 LightGray");
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "DrawFrame 162 146 188 172 4 Red"), 0);
  EXPECT_EQ(trace.back(), "PutText 57 114 34 \"Data is INVALID and CAN'T be Saved\"");

  auto [x7, y7] = CellCentre(7);
  f.host.LeftClick(entry, x7, y7);
  EXPECT_TRUE(c.Is(frame7.Left, (frame7.Top + frame7.Bottom) / 2, Colour::Red));
  EXPECT_EQ(entry.Slots(), (EntrySlots{7, 8, 16, 23, 25}));
}

// Persistence that refuses every write, as a full disk or a read-only database does.
class RefusingPersistence final : public DrawPersistence {
 public:
  CommitResult Save(int, const DrawRecord&, const ChangeNote&) override { return {false, "the disk is full"}; }
  std::string Describe() const override { return "a test database"; }
};

TEST(EntryWindow, RefusedCommitSaysWhyAndKeepsTheEntry) {
  HistoryStore store(DrawHistory::Builtin(), std::make_unique<RefusingPersistence>());
  ShellFixture s(store);
  TWindow& date = s.OpenFromMain(CommandId::OpenEntryDate);
  s.host.ClickButton(date, CommandId::OneDrawAhead);
  s.host.ClickButton(date, CommandId::OpenSubWindow);
  auto& entry = dynamic_cast<TEntryWindow&>(s.Active());
  ClickNumbers(s.host, entry, {1, 9, 17, 25, 33});
  s.host.ClickButton(entry, CommandId::SaveNewData);
  ASSERT_EQ(s.host.Boxes().size(), 1u);
  EXPECT_EQ(s.host.Boxes()[0].Owner, &entry);
  EXPECT_NE(s.host.Boxes()[0].Text.find("The disk is full."), std::string::npos);
  EXPECT_NE(s.host.Boxes()[0].Text.find("Wednesday February 19, 1997"), std::string::npos);
  EXPECT_EQ(&s.Active(), &entry);
  EXPECT_EQ(s.app.State.ViewState, View::Entry);
  EXPECT_EQ(entry.Slots(), (EntrySlots{1, 9, 17, 25, 33}));
  EXPECT_EQ(s.app.History().TotalDraws(), 455);
}

// A commit refused by the store itself (a damaged database the program will not touch).
TEST(EntryWindow, StoreRefusalKeepsTheWindowOpen) {
  HistoryStore store(DrawHistory::Builtin(), std::make_unique<RefusingPersistence>(), "the database is damaged");
  ShellFixture s(store);
  TWindow& date = s.OpenFromMain(CommandId::OpenEntryDate);
  s.host.ClickButton(date, CommandId::OpenSubWindow);
  auto& entry = dynamic_cast<TEntryWindow&>(s.Active());
  s.host.ClickButton(entry, CommandId::SaveNewData);  // row 208 opens complete and valid
  ASSERT_EQ(s.host.Boxes().size(), 1u);
  EXPECT_NE(s.host.Boxes()[0].Text.find("The database is damaged."), std::string::npos);
  EXPECT_EQ(&s.Active(), &entry);
}

// After an append the entry-date window reckons its rows from the new draw count: the row
// it points at, the draw it shows and the draw a correction replaces stay the same draw.
TEST(EntryDateWindow, AppendThenCorrectChangesTheDrawShown) {
  ShellFixture f;
  TEntryWindow& entry = OpenEntry(f, 209);
  ClickNumbers(f.host, entry, {2, 4, 6, 8, 10});
  f.host.ClickButton(entry, CommandId::SaveNewData);
  TWindow& date = f.Active();
  EXPECT_EQ(f.app.State.EntryTotal, 456);
  EXPECT_EQ(f.app.State.EntryRow, 209);
  EXPECT_EQ(f.app.State.SelectedDraw, 456);  // the next draw still to be entered

  // Back to the draw just entered and correct it: 10 becomes 11.
  f.host.ClickButton(date, CommandId::OneDrawBack);
  EXPECT_EQ(f.app.State.EntryRow, 208);
  EXPECT_EQ(f.app.State.SelectedDraw, 455);
  f.host.ClickButton(date, CommandId::OpenSubWindow);
  auto& correction = dynamic_cast<TEntryWindow&>(f.Active());
  EXPECT_EQ(correction.Slots(), (EntrySlots{2, 4, 6, 8, 10}));
  ClickNumbers(f.host, correction, {10, 11});
  f.host.ClickButton(correction, CommandId::SaveNewData);
  EXPECT_EQ(f.app.History().TotalDraws(), 456);
  EXPECT_EQ(f.app.History().Archive(455), (DrawRecord{{2, 4, 6, 8, 11}}));
  EXPECT_EQ(f.app.History().Archive(454), (DrawRecord{{8, 15, 16, 23, 25}}));  // untouched
  EXPECT_EQ(f.app.State.SelectedDraw, f.app.State.EntryTotal - 209 + f.app.State.EntryRow);
}

// With draw 14280 entered the calendar has no further date: the window steps back to row 208.
TEST(EntryDateWindow, AppendOfTheCalendarsLastDrawLeavesNoRow209) {
  HistoryStore store(GeneratedHistory(14280));
  ShellFixture s(store);
  TWindow& date = s.OpenFromMain(CommandId::OpenEntryDate);
  s.host.ClickButton(date, CommandId::OneDrawAhead);
  EXPECT_EQ(s.app.State.SelectedDraw, 14280);
  s.host.ClickButton(date, CommandId::OpenSubWindow);
  auto& entry = dynamic_cast<TEntryWindow&>(s.Active());
  ClickNumbers(s.host, entry, {3, 6, 9, 12, 15});
  s.host.ClickButton(entry, CommandId::SaveNewData);
  EXPECT_EQ(s.app.History().TotalDraws(), 14281);
  EXPECT_EQ(s.app.State.EntryRow, 208);
  EXPECT_EQ(s.app.State.SelectedDraw, 14280);
  s.host.ClickButton(date, CommandId::OneDrawAhead);
  s.host.ClickButton(date, CommandId::EightDrawsAhead);
  EXPECT_EQ(s.app.State.SelectedDraw, 14280);
}

}  // namespace
}  // namespace kelvask
