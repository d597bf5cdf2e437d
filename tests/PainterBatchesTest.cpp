// The painter's batch calls are exactly their single calls one by one: uprights drawn together
// are the lines drawn one by one, boxes filled together the boxes filled one by one (later ones
// over earlier ones). The same pixels and the same trace, whatever the pen, the direction, the
// size, the clip or coordinates off the raster.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "shell/Painter.h"
#include "shell/TraceRecorder.h"

namespace kelvask {
namespace {

struct Drawn {
  Raster Pixels;
  std::vector<std::string> Trace;
};

// The drawing on a raster of `ground` in a paint or a repaint pass (which clips to the client area).
Drawn Draw(bool repaint, Colour ground, const std::function<void(Painter&)>& draw) {
  Drawn drawn;
  drawn.Pixels.Fill(ToRgb(ground));
  TraceRecorder recorder;
  recorder.SetSink(&drawn.Trace);
  Painter painter(drawn.Pixels, &recorder);
  painter.BeginPass(repaint ? PassKind::Repaint : PassKind::Paint, false);
  draw(painter);
  return drawn;
}

void ExpectTheSame(const Drawn& together, const Drawn& oneByOne) {
  EXPECT_TRUE(together.Pixels.Pixels() == oneByOne.Pixels.Pixels());
  EXPECT_EQ(together.Trace, oneByOne.Trace);
}

struct UprightsCase {
  const char* Name;
  std::vector<int> Xs;
  int FromY, ToY, Width;
  bool Repaint;
};

TEST(PainterUprights, AreTheLinesDrawnOneByOne) {
  const std::vector<UprightsCase> cases = {
      {"regression bars, upwards", {9, 12, 15, 30, 600, 632}, 365, 95, 2, false},
      {"ticks, downwards", {9, 12, 15, 18}, 368, 371, 2, false},
      {"thin pen", {0, 5, 639}, 10, 200, 1, false},
      {"thin pen upwards", {7, 8}, 200, 10, 1, false},
      {"thin pen, a block of adjacent lines", {40, 41, 42, 43, 44, 45, 46, 47, 48, 49}, 30, 50, 1, false},
      {"thin pen, blocks out of order, upwards", {60, 61, 62, 20, 21, 22, 63, 90, 19}, 50, 30, 1, false},
      {"thin pen, one column apart", {10, 12, 14, 15, 17}, 5, 25, 1, false},
      {"thin pen, a line drawn twice", {30, 31, 30, 29}, 5, 25, 1, false},
      {"thin pen across the edges", {-2, -1, 0, 1, 638, 639, 640, 641}, -5, 445, 1, false},
      {"thin pen clipped to the client area", {1, 2, 3, 4, 635, 636, 637, 638}, 440, 0, 1, true},
      {"thin pen, one row", {100, 101, 102}, 7, 8, 1, false},
      {"thin pen, no length", {100, 101}, 7, 7, 1, false},
      {"odd wide pen", {0, 1, 100, 639}, 50, 60, 3, false},
      {"wide pen at the edges", {-3, 0, 638, 639, 640, 700}, 0, 480, 4, false},
      {"off the raster", {-40000, 40000, 320}, -50000, 50000, 2, false},
      {"clipped to the client area", {1, 2, 3, 320, 636, 637}, 0, 479, 2, true},
      {"no length", {10, 20}, 100, 100, 2, false},
      {"overlapping", {10, 11, 12, 12}, 20, 40, 3, false},
      {"none", {}, 20, 40, 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    ExpectTheSame(Draw(c.Repaint, Colour::LightGray,
                       [&](Painter& p) { p.DrawUprights(c.Xs, c.FromY, c.ToY, c.Width, Colour::Purple); }),
                  Draw(c.Repaint, Colour::LightGray, [&](Painter& p) {
                    for (const int x : c.Xs) p.DrawLine({x, c.FromY}, {x, c.ToY}, PenStyle::Solid, c.Width, Colour::Purple);
                  }));
  }
}

struct BoxesCase {
  const char* Name;
  std::vector<Painter::InkedBox> Boxes;
  int Width;
  bool Repaint = false;
};

TEST(PainterBoxes, AreTheBoxesFilledOneByOne) {
  const std::vector<BoxesCase> cases = {
      {"marks of the pattern field",
       {{{26, 64, 27, 70}, Colour::Yellow}, {{29, 64, 30, 70}, Colour::Purple}, {{26, 73, 27, 79}, Colour::Purple}},
       1},
      {"later boxes over earlier ones, insides too",
       {{{10, 10, 60, 40}, Colour::Red}, {{20, 20, 32, 30}, Colour::Blue}, {{15, 15, 25, 25}, Colour::Lime}},
       3},
      {"about the size of the pen",
       {{{10, 10, 13, 13}, Colour::Red},
        {{20, 10, 24, 14}, Colour::Blue},
        {{30, 10, 35, 15}, Colour::Lime},
        {{40, 10, 46, 16}, Colour::Navy},
        {{50, 10, 51, 30}, Colour::Maroon},
        {{60, 10, 90, 13}, Colour::Orange}},
       3},
      {"wide pens on tiny boxes", {{{10, 10, 11, 11}, Colour::Red}, {{20, 20, 22, 21}, Colour::Blue}}, 5},
      {"crossed edges and boxes of no width",
       {{{60, 40, 10, 10}, Colour::Red}, {{100, 100, 100, 120}, Colour::Blue}, {{100, 100, 120, 100}, Colour::Blue}},
       2},
      {"across the edges",
       {{{-5, -5, 3, 3}, Colour::Red}, {{630, 430, 700, 500}, Colour::Blue}, {{-40000, 10, 40000, 12}, Colour::Lime}},
       5},
      {"clipped to the client area",
       {{{0, 0, 8, 8}, Colour::Red}, {{636, 380, 640, 400}, Colour::Blue}, {{1, 1, 637, 439}, Colour::Magenta}},
       3,
       true},
      {"a pen of no width draws as one pixel",
       {{{10, 10, 14, 14}, Colour::Red}, {{20, 20, 21, 26}, Colour::Blue}},
       0},
      {"LightGray marks", {{{10, 10, 11, 16}, Colour::LightGray}, {{20, 10, 30, 20}, Colour::LightGray}}, 1},
      {"none", {}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // A ground no box draws, so that the LightGray insides show.
    ExpectTheSame(Draw(c.Repaint, Colour::Cyan, [&](Painter& p) { p.FillBoxes(c.Boxes, c.Width); }),
                  Draw(c.Repaint, Colour::Cyan, [&](Painter& p) {
                    for (const auto& box : c.Boxes) p.FillBox(box.Box, c.Width, box.Ink);
                  }));
  }
}

}  // namespace
}  // namespace kelvask
