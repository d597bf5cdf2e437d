// The painter's batch calls are exactly their single calls one by one: uprights drawn together
// are the lines drawn one by one, boxes filled together the boxes filled one by one (later ones
// over earlier ones), a kept batch of segments the segments drawn one by one. The same pixels and the same trace, whatever the pen, the direction, the
// size, the clip or coordinates off the raster.

#include <gtest/gtest.h>

#include <cmath>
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
      {"marks one pixel wide, inside the clip and across its edges",
       {{{10, 10, 11, 16}, Colour::Purple},
        {{11, 12, 12, 13}, Colour::Yellow},
        {{10, 13, 11, 14}, Colour::Yellow},
        {{2, 20, 3, 30}, Colour::Red},
        {{636, 20, 637, 30}, Colour::Red},
        {{100, 390, 101, 400}, Colour::Blue},
        {{100, 0, 101, 5}, Colour::Blue},
        {{200, 30, 201, 20}, Colour::Lime}},
       1,
       true},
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

struct SegmentsCase {
  const char* Name;
  std::vector<SegmentBatch::Segment> Segments;
  int Width;
};

// A funnel's edges as the trend graph draws them: one step per column, steep at first.
std::vector<SegmentBatch::Segment> FunnelEdges(int steps) {
  std::vector<SegmentBatch::Segment> edges;
  int upper = 220, lower = 220;
  for (int n = 1; n <= steps; ++n) {
    const int half = static_cast<int>(5.3 * std::sqrt(n));
    edges.push_back({{6 + n, upper}, {7 + n, 220 - half}});
    edges.push_back({{6 + n, lower}, {7 + n, 220 + half}});
    upper = 220 - half, lower = 220 + half;
  }
  return edges;
}

// A running line of width-4 steps that climbs off the top of the raster and comes back.
std::vector<SegmentBatch::Segment> RunningLine() {
  std::vector<SegmentBatch::Segment> line;
  int y = 30;
  for (int x = 7; x < 300; ++x) {
    const int next = y + (x % 7 == 0 ? 6 : (x < 150 ? -2 : 1));
    line.push_back({{x, y}, {x + 1, next}});
    y = next;
  }
  return line;
}

// The batch is worked out on its first paint; each later paint, whatever its clip, must
// still draw exactly what the segments drawn one by one under that clip draw.
TEST(PainterSegments, AreTheLinesDrawnOneByOne) {
  const std::vector<SegmentsCase> cases = {
      {"a funnel of one-pixel steps", FunnelEdges(600), 1},
      {"thin steps every way",
       {{{100, 100}, {140, 90}}, {{100, 100}, {60, 125}}, {{100, 100}, {103, 160}}, {{100, 100}, {98, 20}},
        {{100, 100}, {141, 141}}, {{100, 100}, {59, 59}}, {{100, 100}, {101, 99}}, {{100, 100}, {99, 101}}},
       1},
      {"thin level and upright lines", {{{10, 10}, {50, 10}}, {{50, 12}, {10, 12}}, {{5, 5}, {5, 40}}, {{7, 40}, {7, 5}}}, 1},
      {"no length", {{{10, 10}, {10, 10}}, {{20, 20}, {21, 20}}}, 1},
      {"thin across the edges and off the raster",
       {{{-5, 10}, {5, 12}}, {{635, 430}, {645, 445}}, {{-40000, 200}, {40000, 210}}, {{320, -50000}, {330, 50000}},
        {{0, 0}, {639, 439}}, {{639, 0}, {0, 439}}},
       1},
      {"a pen of no width draws as one pixel", {{{10, 10}, {30, 17}}, {{30, 17}, {31, 40}}}, 0},
      {"a running line of width 4", RunningLine(), 4},
      {"odd and even wide pens", {{{50, 50}, {51, 57}}, {{51, 57}, {52, 58}}, {{200, 200}, {260, 230}}}, 3},
      {"wide level, upright and long lines",
       {{{10, 300}, {90, 300}}, {{95, 300}, {95, 380}}, {{100, 100}, {400, 180}}, {{400, 180}, {300, 420}}},
       2},
      {"wide at the edges and off the raster",
       {{{1, 5}, {2, -1}}, {{637, 436}, {638, 441}}, {{-40000, 10}, {40000, 12}}, {{600, -3733}, {601, -3740}}},
       4},
      {"none", {}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    for (const bool firstRepaint : {false, true}) {
      // Each paint has a painter of its own, as each paint of a window does.
      const SegmentBatch batch(c.Segments, c.Width, Colour::Navy);
      for (const bool repaint : {firstRepaint, !firstRepaint, firstRepaint}) {
        SCOPED_TRACE(repaint ? "repaint" : "paint");
        ExpectTheSame(Draw(repaint, Colour::LightGray, [&](Painter& p) { p.DrawSegments(batch); }),
                      Draw(repaint, Colour::LightGray, [&](Painter& p) {
                        for (const auto& s : c.Segments) p.DrawLine(s.From, s.To, PenStyle::Solid, c.Width, Colour::Navy);
                      }));
      }
    }
  }
}

}  // namespace
}  // namespace kelvask
