#include <gtest/gtest.h>

#include <algorithm>

#include "app/catalog/WindowCatalog.h"
#include "shell/AnalyzerApp.h"
#include "shell/HeadlessHost.h"

namespace kelvask {
namespace {

using Set = std::array<std::uint8_t, 5>;

// A running program whose clock moves on a hundredth of a second at every reading, so every
// "Generate New Random Numbers" makes another set.
struct RandomFixture {
  RandomFixture()
      : store(DrawHistory::Builtin()), app(store, host, catalog, [this] {
          ++ticks;
          return TimeOfDay{10, 5, ticks / 100 % 60, ticks % 100};
        }) {
    host.Attach(app);
    app.Start();
  }
  TWindow& Open() {
    host.ClickButton(*app.MainWindow(), CommandId::OpenRandom);
    return app.ActiveWindow();
  }

  int ticks = 0;
  HistoryStore store;
  HeadlessHost host;
  WindowCatalog catalog;
  TAnalyzerApp app;
};

// The five boxes' frame colours and digit colours, and the upper or lower row.
struct Box {
  Colour Frame, Digits;
  int Yoff;
};
constexpr Box kBoxes[] = {{Colour::Yellow, Colour::Blue, 0},
                          {Colour::Lime, Colour::Orange, 198},
                          {Colour::Cyan, Colour::Magenta, 0},
                          {Colour::Magenta, Colour::Yellow, 198},
                          {Colour::Red, Colour::Lime, 0}};

// The lit cells of box i's digit place (0 tens, 1 units) as '#' and '.', row by row.
std::string ShownDigit(const Canvas& s, int box, int place) {
  std::string shape;
  for (int r = 0; r < 7; ++r) {
    if (r > 0) shape += ' ';
    for (int c = 0; c < 3; ++c) {
      const int x = 120 * box + (place == 0 ? 47 : 90) + 10 * c;
      const int y = 19 * (r + 2) + kBoxes[box].Yoff;
      shape += s.Is(x, y, kBoxes[box].Digits) ? '#' : (s.Is(x, y, Colour::LightGray) ? '.' : '?');
    }
  }
  return shape;
}

const std::string kBlank = "... ... ... ... ... ... ...";
const std::string kDigit[] = {
    "### #.# #.# #.# #.# #.# ###", ".#. .#. .#. .#. .#. .#. .#.", "### #.# ..# .#. #.. #.. ###",
    "### #.# ..# .## ..# #.# ###", "#.. #.# #.# ### ..# ..# ..#", "### #.. #.. ### ..# #.# ###",
    "### #.# #.. #.. ### #.# ###", "### ..# ..# .#. .#. #.. #..", "### #.# ### .#. ### #.# ###",
    "### #.# ### ..# ..# #.# ###",
};

TEST(RandomWindow, ShowsTheSetSortedInItsBoxes) {
  RandomFixture f;
  f.app.Random.RandomSet = Set{30, 7, 20, 1, 10};
  const Canvas& s = f.Open().Surface();
  EXPECT_EQ(f.app.Random.RandomSet, (Set{30, 7, 20, 1, 10})) << "the paint only draws";
  const char* tens[] = {nullptr, nullptr, "1", "2", "3"};
  const int units[] = {1, 7, 0, 0, 0};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ShownDigit(s, i, 0), tens[i] ? kDigit[tens[i][0] - '0'] : kBlank);
    EXPECT_EQ(ShownDigit(s, i, 1), kDigit[units[i]]);
  }
}

TEST(RandomWindow, BoxesZigzagWithFiveWideFrames) {
  RandomFixture f;
  const Canvas& s = f.Open().Surface();
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const int left = 120 * i + 18, top = kBoxes[i].Yoff + 10, right = 120 * i + 140, bottom = kBoxes[i].Yoff + 180;
    // The 5-pixel border is centred on the outline left..right-1, top..bottom-1.
    for (int d = -2; d <= 2; ++d) {
      EXPECT_TRUE(s.Is(left + d, top + 80, kBoxes[i].Frame));
      EXPECT_TRUE(s.Is(right - 1 + d, top + 80, kBoxes[i].Frame));
      EXPECT_TRUE(s.Is(left + 60, top + d, kBoxes[i].Frame));
      EXPECT_TRUE(s.Is(left + 60, bottom - 1 + d, kBoxes[i].Frame));
    }
    EXPECT_TRUE(s.Is(left + 3, top + 80, Colour::LightGray));  // the inside is ground
  }
  EXPECT_TRUE(s.Is(2, 200, Colour::Magenta));
  EXPECT_TRUE(s.Is(300, 437, Colour::Magenta));
}

TEST(RandomWindow, ALitBlockIsTenByTwenty) {
  RandomFixture f;
  f.app.Random.RandomSet = Set{8, 9, 11, 12, 13};  // box 0 shows 8: its top row is ###
  const Canvas& s = f.Open().Surface();
  // Row 0 of the units place of box 0: cells cx = 90, 100, 110 cover x 87..116, y 28..47.
  for (int x = 87; x <= 116; ++x) {
    EXPECT_TRUE(s.Is(x, 28, Colour::Blue)) << x;
    EXPECT_TRUE(s.Is(x, 47, Colour::Blue)) << x;
  }
  EXPECT_TRUE(s.Is(86, 28, Colour::LightGray));
  EXPECT_TRUE(s.Is(117, 28, Colour::LightGray));
  EXPECT_TRUE(s.Is(100, 27, Colour::LightGray));
  // Row 6 ends at y 161, the last pixel of the digit.
  EXPECT_TRUE(s.Is(100, 161, Colour::Blue));
  EXPECT_TRUE(s.Is(100, 162, Colour::LightGray));
}

TEST(RandomWindow, TheBoxOperationsInOrder) {
  RandomFixture f;
  f.app.Random.RandomSet = Set{4, 1, 17, 35, 10};
  TWindow& w = f.Open();
  std::vector<std::string> trace;
  w.Surface().SetTrace(&trace);
  w.PaintPass(PassKind::Paint, false);
  w.Surface().SetTrace(nullptr);
  std::vector<std::string> boxes;
  std::vector<int> blocks;  // the lines between one box and the next
  for (const auto& line : trace) {
    if (line.starts_with("FillBox")) {
      boxes.push_back(line);
      blocks.push_back(0);
    } else if (line.starts_with("DrawLine")) {
      ASSERT_FALSE(blocks.empty());
      ++blocks.back();
    }
  }
  EXPECT_EQ(trace[0], "Pass paint");
  EXPECT_EQ(trace[1], "DrawFrame 1 1 636 438 3 Magenta");
  EXPECT_EQ(boxes, (std::vector<std::string>{"FillBox 18 10 140 180 5 Yellow", "FillBox 138 208 260 378 5 Lime",
                                             "FillBox 258 10 380 180 5 Cyan", "FillBox 378 208 500 378 5 Magenta",
                                             "FillBox 498 10 620 180 5 Red"}));
  // Ten lines per lit cell: 1 and 4 alone, then 10, 17 and 35 with their tens.
  EXPECT_EQ(blocks, (std::vector<int>{70, 110, 70 + 160, 70 + 90, 140 + 140}));
  // Box 0 shows 1 in its units place only: row 0's middle cell, its first line first.
  EXPECT_EQ(trace[3], "DrawLine 97 28 97 48 solid 1 Blue");
  // Box 4 shows 35: row 0 is ### in both places, tens first within each cell.
  const auto box4 = std::find(trace.begin(), trace.end(), boxes[4]);
  EXPECT_EQ(box4[1], "DrawLine 524 28 524 48 solid 1 Lime");
  EXPECT_EQ(box4[11], "DrawLine 567 28 567 48 solid 1 Lime");
  EXPECT_EQ(box4[21], "DrawLine 534 28 534 48 solid 1 Lime");
}

// 1019 asks for the repaint first and then makes the set; the repaint shows the new set.
TEST(RandomWindow, GenerateRepaintsWithTheNewSet) {
  RandomFixture f;
  f.app.Random.RandomSet = Set{1, 2, 3, 4, 5};  // not what the fixture's clock draws
  TWindow& w = f.Open();
  f.host.ClickButton(w, CommandId::NewRandomNumbers, /*idle=*/false);
  EXPECT_TRUE(w.RepaintPending());
  const Set drawn = f.app.Random.RandomSet;
  EXPECT_NE(drawn, (Set{1, 2, 3, 4, 5}));
  f.host.RunUntilIdle();
  EXPECT_EQ(f.app.Random.RandomSet, drawn);

  RandomFixture fresh;
  Set sorted = drawn;
  std::sort(sorted.begin(), sorted.end());
  fresh.app.Random.RandomSet = sorted;
  EXPECT_EQ(w.Surface().Pixels(), fresh.Open().Surface().Pixels());
}

TEST(RandomWindow, ReopeningShowsTheSameSet) {
  RandomFixture f;
  TWindow& first = f.Open();
  const Set shown = f.app.Random.RandomSet;
  const auto pixels = first.Surface().Pixels();
  f.host.ClickButton(first, CommandId::Exit);
  TWindow& again = f.Open();
  EXPECT_EQ(f.app.Random.RandomSet, shown);
  EXPECT_EQ(again.Surface().Pixels(), pixels);
}

// The window paints no ground of its own: outside its frame and boxes a repaint keeps
// whatever the client area showed.
TEST(RandomWindow, PaintsNothingOutsideItsBoxes) {
  RandomFixture f;
  TWindow& w = f.Open();
  w.Surface().Clear(Colour::Cyan);
  f.host.ClickButton(w, CommandId::NewRandomNumbers);
  const Canvas& s = w.Surface();
  EXPECT_TRUE(s.Is(300, 300, Colour::Cyan));   // between the lower boxes
  EXPECT_TRUE(s.Is(630, 100, Colour::Cyan));   // right of the last box
  EXPECT_TRUE(s.Is(79, 250, Colour::Cyan));    // below the first box
  EXPECT_TRUE(s.Is(20, 390, Colour::Cyan));    // above the buttons, inside the repaint rectangle
  EXPECT_TRUE(s.Is(60, 100, Colour::LightGray) || s.Is(60, 100, Colour::Blue));  // inside box 0
  EXPECT_TRUE(s.Is(636, 200, Colour::Magenta));  // the frame, where the repaint reaches it
  EXPECT_TRUE(s.Is(1, 200, Colour::Cyan));       // and not outside the repaint rectangle
}

}  // namespace
}  // namespace kelvask
